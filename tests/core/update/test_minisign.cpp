/*
 * Checks the minisign module against texts made by the minisign tool and against keys generated
 * during the run. A secret key, generated or parsed from its file, goes through sign_bytes to give
 * a signature text, and verify_bytes judges that text with the data and the one-line public key.
 * Its result carries a status and the trusted comment. The tool's fixed texts show that the
 * formats agree with minisign, while the generated keys allow single parts to be altered and
 * matched to their status.
 */
#include <gtest/gtest.h>
#include <sodium.h>

#include "update/minisign.h"

namespace duno {
namespace {

using minisign::Status;

// Made by minisign 0.11 (`minisign -G -W`, `minisign -S`, `minisign -S -l`) over "hello\n".
const std::string kMinisignKey = "RWSRDkqs/5bNgwC1y4Ul+duPs/URK3FbyjRNKUFCP0/42Wcu1Mg7evyQ";
// A minisign signature has four lines. No signature covers the first comment, while the signature
// in the last line covers the trusted comment together with the signature in line two.
const std::string kMinisignSignature =
    "untrusted comment: signature from minisign secret key\n"
    "RUSRDkqs/5bNg+LsAm/c1/H0E/"
    "HgtPBoOPFV9Pw5PebX0QltDnmkCbABSi7179muQld++yMpmPSRfWSvaNgfvSLhh3YLLrfQrQM=\n"
    "trusted comment: timestamp:1797812610\tfile:f\thashed\n"
    "10ohlDb2WT7RKkP5gXuPS7Ao02WdtS0tCdm9b/ImfQrtMbwQsUl6Z2sI0DprkzdZAxPG/o4IO8gfnEAxC3NqAA==\n";
// Made with -l, which signs the file itself instead of its hash. Data and key match the other
// signature, so only the form can be the reason for refusing it.
const std::string kMinisignLegacy =
    "untrusted comment: signature from minisign secret key\n"
    "RWSRDkqs/5bNg+LTDy6qoWraGw1pSYwNwXXst26ZJZBr+zdcWjJaQdEIHPdFo0/"
    "AkKEByQTK79cG4cnttr2DpKlIc2yNmqmf1Ao=\n"
    "trusted comment: timestamp:1797812610\tfile:f\n"
    "vHFxVzSg+7ZsGXKwbmrNvp2b9P2NtrGV4mmUfzykVe9ecYJpkqZglY0yBd9hxFidHcUUPbQ+CiHqgTBmHznsAA==\n";
// A throw-away secret key that minisign 0.11 wrote without a password (its checksum left
// empty) for this test alone.
const std::string kMinisignSecret =
    "untrusted comment: minisign encrypted secret key\n"
    "RWQAAEIyAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAkQ5KrP+WzYP/vfB5Ch"
    "IYOt7JGR37SgQXVqYhIaJ/xAKlifTY3u5bHgC1y4Ul+duPs/URK3FbyjRNKUFCP0/42Wcu1Mg7evyQAAAAAAAAAAAA"
    "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=\n";

TEST(Minisign, SignaturesOfMinisignItselfVerifyAndTheLegacyFormIsRefused) {
    minisign::Check c = minisign::verify_bytes("hello\n", kMinisignSignature, kMinisignKey);
    EXPECT_EQ(c.status, Status::Valid);
    EXPECT_EQ(c.trusted_comment, "timestamp:1797812610\tfile:f\thashed");
    EXPECT_EQ(minisign::verify_bytes("hello\n", kMinisignLegacy, kMinisignKey).status,
              Status::LegacySignature);
    // One added character in the data must give BadSignature. The trusted comment is untouched, so
    // the status points at the data.
    EXPECT_EQ(minisign::verify_bytes("hello!\n", kMinisignSignature, kMinisignKey).status,
              Status::BadSignature);

    // minisign's own secret key file signs what the same public key accepts.
    std::string error;
    auto sec = minisign::parse_secret_key_file(kMinisignSecret, error);
    ASSERT_TRUE(sec) << error;
    // The public key is derived from the parsed secret key and must equal the tool's own line,
    // which covers both the key id and the key bytes.
    EXPECT_EQ(minisign::public_key_line(minisign::public_of(*sec)), kMinisignKey);
    EXPECT_TRUE(
        minisign::verify_bytes("data", minisign::sign_bytes("data", *sec, "t"), kMinisignKey).ok());
}

TEST(Minisign, EveryAlterationIsCaughtWithItsReason) {
    minisign::PublicKey pub, otherPub;
    minisign::SecretKey sec, otherSec;
    ASSERT_TRUE(minisign::generate(pub, sec));
    ASSERT_TRUE(minisign::generate(otherPub, otherSec));
    const std::string key = minisign::public_key_line(pub);
    const std::string data = "MZ installer bytes";
    const std::string good = minisign::sign_bytes(data, sec, "timestamp:1\tfile:x\thashed");
    // The unaltered signature must pass first, so that each failure in the table comes from the
    // change made in its row.
    ASSERT_EQ(minisign::verify_bytes(data, good, key).status, Status::Valid);

    std::string comment = good;
    // Swaps six characters for six inside the trusted comment. The data signature still holds, and
    // only the one over the comment fails.
    comment.replace(comment.find("file:x"), 6, "file:y");
    // The same key pair under the publisher's key id: the signature itself fails.
    minisign::SecretKey impostor = otherSec;
    impostor.key_id = sec.key_id;
    std::string oneLine = good;
    // Needs rfind: a search from the start would stop inside "untrusted comment" in the first
    // line. The cut leaves two of the four lines.
    oneLine.erase(oneLine.rfind("trusted comment"));
    std::string badBase64 = good;
    // Hits the fifth character of the second line, since the first one is at the line break + 1.
    // An asterisk is not in the base64 alphabet.
    badBase64[good.find('\n') + 5] = '*';

    // Each row changes one input and names the status expected. "Signature as key" passes the 100
    // characters of the signature line (74 bytes in base64), which is valid base64 but of the
    // wrong length for a key. "Oversized" adds only line ends, as many as the size limit, so the
    // text exceeds the limit by the length of the good signature.
    struct Case {
        const char* what;
        std::string data, signature, key;
        Status status;
    } cases[] = {
        {"no key", data, good, "", Status::MissingKey},
        {"key not base64", data, good, "RW???", Status::BadKey},
        {"signature as key", data, good, good.substr(good.find('\n') + 1, 100), Status::BadKey},
        {"changed data", data + ".", good, key, Status::BadSignature},
        {"changed trusted comment", data, comment, key, Status::BadTrustedComment},
        {"other key", data, minisign::sign_bytes(data, otherSec, "t"), key, Status::WrongKeyId},
        {"other key, same id", data, minisign::sign_bytes(data, impostor, "t"), key,
         Status::BadSignature},
        {"empty file", data, "", key, Status::MalformedSignature},
        {"two lines", data, oneLine, key, Status::MalformedSignature},
        {"bad base64", data, badBase64, key, Status::MalformedSignature},
        {"no comment prefix", data, good.substr(good.find(':') + 1), key,
         Status::MalformedSignature},
        {"oversized", data, good + std::string(minisign::kMaxSignatureFile, '\n'), key,
         Status::MalformedSignature},
    };
    for (const auto& c : cases)
        EXPECT_EQ(minisign::verify_bytes(c.data, c.signature, c.key).status, c.status) << c.what;

    // Windows line ends and blanks around the key are accepted.
    std::string crlf;
    // Turns each line end into CRLF and copies the other characters, as when the file has passed
    // through a Windows editor.
    for (char ch : good) crlf += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    EXPECT_TRUE(minisign::verify_bytes(data, crlf, "  " + key + " \r\n").ok());
    // MissingSignature comes from no row of the table, but it needs a text for the user like the
    // others.
    for (Status s : {Status::MissingKey, Status::BadKey, Status::MissingSignature,
                     Status::MalformedSignature, Status::LegacySignature, Status::WrongKeyId,
                     Status::BadSignature, Status::BadTrustedComment})
        EXPECT_FALSE(minisign::reason(s).empty());
}

TEST(Minisign, SecretKeyFilesRoundTripAndRefuseWhatTheyCannotUse) {
    minisign::PublicKey pub;
    minisign::SecretKey sec;
    ASSERT_TRUE(minisign::generate(pub, sec));
    // Writes the key as text and reads it back. Comparing the id, the key bytes and the derived
    // public key shows that nothing is lost on the way.
    const std::string file = minisign::secret_key_file(sec);
    std::string error;
    auto back = minisign::parse_secret_key_file(file, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->key_id, sec.key_id);
    EXPECT_EQ(back->key, sec.key);
    EXPECT_EQ(minisign::public_key_line(minisign::public_of(*back)),
              minisign::public_key_line(pub));

    // A key protected by a password (scrypt) and a damaged key.
    std::string body = file.substr(file.find('\n') + 1);
    // The buffer is larger than the decoded key. The decoder puts the real length in len, and
    // encode writes only that many bytes.
    std::vector<unsigned char> raw(200);
    size_t len = 0;
    // The last character, the line end, is left out: with no characters to ignore, the decoder
    // would fail on it.
    ASSERT_EQ(sodium_base642bin(raw.data(), raw.size(), body.data(), body.size() - 1, nullptr, &len,
                                nullptr, sodium_base64_VARIANT_ORIGINAL),
              0);
    // Rebuilds a key file from changed bytes. The libsodium length includes the closing zero byte,
    // so the text is taken through c_str to leave that byte out.
    auto encode = [&](std::vector<unsigned char> bytes) {
        std::string out(sodium_base64_ENCODED_LEN(len, sodium_base64_VARIANT_ORIGINAL), '\0');
        sodium_bin2base64(out.data(), out.size(), bytes.data(), len,
                          sodium_base64_VARIANT_ORIGINAL);
        return "untrusted comment: k\n" + std::string(out.c_str()) + "\n";
    };
    std::vector<unsigned char> scrypt = raw;
    // In minisign's secret key layout bytes 2 and 3 name the key derivation, and "Sc" means
    // scrypt. The rest of the file is unchanged, so the refusal must come from this mark.
    scrypt[2] = 'S';
    scrypt[3] = 'c';
    EXPECT_FALSE(minisign::parse_secret_key_file(encode(scrypt), error));
    EXPECT_NE(error.find("chránený heslom"), std::string::npos) << error;
    std::vector<unsigned char> damaged = raw;
    // Byte 100 lies within the 64 key bytes, which follow the header and the key id. One flipped
    // bit there must be reported as damage, not as a password.
    damaged[100] ^= 1;
    EXPECT_FALSE(minisign::parse_secret_key_file(encode(damaged), error));
    EXPECT_NE(error.find("poškodený"), std::string::npos) << error;
    // A signature text also has a comment and a base64 line, so the parser must tell it from a key
    // by its content. Here and for empty text only the refusal is checked, not the message.
    EXPECT_FALSE(minisign::parse_secret_key_file(kMinisignSignature, error));
    EXPECT_FALSE(minisign::parse_secret_key_file("", error));
}

}  // namespace
}  // namespace duno
