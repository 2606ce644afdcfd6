#pragma once

#include "base/controls.h"
#include "register/register.h"

namespace duno::reg {

// A customer chosen from the register's list for the quotation: the customer box's first line
// becomes the name (its further lines stay), the contact and the e-mail become the
// customer's where the register knows them; each field changes as typing would, handler
// included.
void fill_customer(Control& customerMemo, Control& contact, Control& email, const Customer& c);

// The first line of the customer box: what the list is searched by.
std::string customer_name_typed(const std::string& memoText);

}  // namespace duno::reg
