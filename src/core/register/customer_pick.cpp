/*
 * Puts a customer picked from the register into the quotation's boxes, and takes from the customer
 * box the name the list is searched by.
 */
#include "register/customer_pick.h"

#include "base/user_input.h"

namespace duno::reg {

std::string customer_name_typed(const std::string& memoText) {
    std::string line = memoText.substr(0, memoText.find('\n'));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

void fill_customer(Control& customerMemo, Control& contact, Control& email, const Customer& c) {
    const std::string& text = customerMemo.Text;
    const size_t nl = text.find('\n');
    // nl points at the newline itself, so the line break stays in front of the second line.
    user_set_text(customerMemo, c.name + (nl == std::string::npos ? "" : text.substr(nl)));
    if (!c.contact.empty()) user_set_text(contact, c.contact);
    if (!c.email.empty()) user_set_text(email, c.email);
}

}  // namespace duno::reg
