#pragma once

#include "base/platform.h"
#include "base/window_model.h"

namespace duno {

// The dealer's own data, "settings\set_n1.dpx": five lines, one per edit.
class TNastavenia : public WindowModel {
  public:
    // adminMode is the main window's admin_mode, read at every showing; dialogs show the
    // load and save failures (none: they go unseen).
    explicit TNastavenia(const bool& adminMode, Dialogs* dialogs = nullptr);

    Control Ed_n1;
    Control Ed_n2;
    Control Ed_kontakt;
    Control Ed_mail;
    Control ED_ident;  // greyed; written back unchanged
    Control Button1;
    Control TabHlavne;   // "Hlavné nastavenia"
    Control TabOstatne;  // "Ostatné nastavenia", administrator mode only
    Control CHB_skonto;  // "SKONTO": neither stored nor read
    Control TabAdmin;    // "Administrátor", administrator mode only

    static constexpr const char* kRelativePath = "settings\\set_n1.dpx";

    void nacitaj_nastavenia();
    void ulozit_nastavenia();
    void FormShow();
    void Button1Click();

  private:
    const bool& adminMode_;
    Dialogs* dialogs_;
};

}  // namespace duno
