#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/platform.h"

// What differs between the operating systems, in one place. Each function has one
// implementation in base/posix/ and one in base/windows/; the build compiles the folder of
// the target system, so no other source needs to know which one it runs on.
namespace duno::os {

// Appends the bytes to the file, creating it when missing; false on any failure. Anything but
// a plain file (a FIFO, a device) is never written and never blocks.
bool append_to_file(const std::filesystem::path& path, std::string_view bytes);

// Whether the path names a plain file that can be opened for reading, asked without blocking.
bool is_regular_for_reading(const std::filesystem::path& path);

// The whole of a plain file into out, read in chunks up to limit + 1 bytes (more tells a file
// beyond the limit, which is not read on); never blocks on a FIFO or a device. False when it
// is no plain file or a read fails.
bool read_regular_file(const std::filesystem::path& path, std::size_t limit, std::string& out);

// Size and modification time (nanoseconds since 1970) of the regular file at path, from one
// status query; false when there is no such file or it cannot be asked.
bool regular_file_status(const std::filesystem::path& path, std::uintmax_t& size,
                         std::int64_t& modifiedNs);

// The wall clock in local time.
LocalTime local_now();

// The full path of the running executable; argv0 is the fallback where the system cannot
// tell.
std::filesystem::path executable_path(const char* argv0);

// The file name of the program called base as this system spells it ("duno-cli-tlac",
// "duno-cli-tlac.exe").
std::string executable_file_name(std::string_view base);

// Runs the program at path with args (after the program name) in place of this process, as
// an argument vector that no shell reads. POSIX replaces the process (execv): the streams,
// the process number and the exit code become the program's, and the call returns only
// when it could not be started. Windows starts it with the standard handles inherited,
// waits for it and gives its exit code in exitCode. False, with the system's reason in
// error, when the program could not be started.
bool run_in_place(const std::filesystem::path& program, const std::vector<std::string>& args,
                  int& exitCode, std::string& error);

// The command-line arguments after the program name, as UTF-8 (Windows gives them as UTF-16,
// whatever the code page of the console).
std::vector<std::string> arguments_utf8(int argc, char** argv);

// The number of this process, for names of temporary files.
unsigned long process_id();

// Makes the console show UTF-8 output as the letters it encodes.
void prepare_console();

bool stdin_is_terminal();
bool stderr_is_terminal();

// Stops the terminal echoing what is typed on standard input; the returned function brings
// the echo back. Does nothing when standard input is no terminal.
std::function<void()> hide_typed_input();

// A shared library of the system, opened by its file name when a rarely used part first needs
// it, so a start does not pay for loading it and the libraries it brings. Stays loaded; null
// when it cannot be opened, with the system's reason in error.
void* open_library(const char* fileName, std::string& error);
// The address of a function of a library open_library gave; null when it has none.
void* library_function(void* library, const char* name);

}  // namespace duno::os

// Text services that Linux takes from ICU and Windows from its own API.
namespace duno::os {

// The UTF-8 of one Windows-1250 byte of 0x80 and above (a byte the code page leaves
// undefined gives its own Unicode control character, as the converters do).
std::string cp1250_byte_to_utf8(unsigned char byte);
// UTF-8 text in Windows-1250; characters the code page cannot hold become "?". Empty when
// the conversion fails.
bool utf8_to_cp1250(std::string_view text, std::string& out);
// UTF-16 bytes (a whole number of units) to UTF-8; broken surrogates become U+FFFD. False
// when the conversion fails.
bool utf16_to_utf8(std::string_view bytes, bool bigEndian, std::string& out);

// Slovak collation ("ch" after "h", "č" after "c", ...) of two UTF-8 texts: negative, 0 or
// positive. Byte order where the collation cannot be had.
int compare_slovak(std::string_view a, std::string_view b);

// Whether the texts are equal when case is ignored (full Unicode case folding).
bool equal_ignoring_case(std::string_view a, std::string_view b);

}  // namespace duno::os
