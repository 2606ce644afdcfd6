#pragma once

#include <string>
#include <vector>

namespace duno {

// What the composer reads from the main window at every composition: the page header, the
// closing block and the footer. Fields carry the names of the controls they come from.
struct PageTexts {
    std::string cesta;          // program folder, with a trailing separator
    std::string LOGO_IMAGE;     // picture path of the maker's logo
    std::string LA_maloobchod;  // "Maloobchod" or "Veľkoobchod"
    std::string HL_LA_ponuka_cislo = "Ponuka č.:";
    std::string cislo_ponuky_label;
    std::string HL_LA_Orientacna_ponuka;
    std::string I_logo_systemu2;  // picture path of the product-line logo
    bool VlastnaCena = false;

    std::string ZA_LA_vypracoval = "Ponuku vypracoval:";
    std::vector<std::string> ZA_Memo1;
    std::string ZA_LA_dna = "Dňa:";
    std::string Datum_vyhotovenia;
    std::string ZA_LA_platnost = "Platnosť ponuky do:";
    std::string Datum_platnosti;
    std::string ZA_LA_urcene_pre = "Určená pre:";
    std::vector<std::string> ZA_memo_odberatel;
    std::string ZA_LA_kontakt = "Kontakt:";
    std::string ZA_kontakt;
    std::string ZA_LA_mail = "E-mail:";
    std::string ZA_email;
    std::vector<std::string> SU_ME_text1;

    std::string ZA_cena_zostam = "Základná cena:";
    std::string ZA_ED_cena_material;
    std::string ZA_LA_zlava = "Zľava:";
    std::string ZA_ED_zlava;
    std::string ZA_ED_zlava2;
    std::string ZA_ED_cena_material_zlava;
    std::string SU_LA_doprava = "Doprava:";
    std::string SU_doprava;
    std::string SU_LA_montaz = "Montáž:";
    std::string SU_montaz;
    std::string SU_ED1_ine = "[ edit - vlastná ]";
    std::string SU_ED2_ine;
    std::string CB_ex_dor = "Expresné doručenie +7% ";
    bool CB_ex_dor_Checked = false;
    std::string SU_ED2_expressDPH;
    std::string ZA_LA_cena_bez_DPH = "Cena bez DPH:";
    std::string ZA_LA_h_cena_bez_DPH;
    std::string ZA_LA_cena_s_DPH = "Cena s DPH:";
    std::string ZA_LA_h_cena_s_DPH;
    std::string ZA_ED_DPH = "20";
    std::string SKONTO_LA = "Skonto (%)";
    std::string SKONTO_ED_vyska;
    std::string SKONTO_LA_vyska;
    std::string SKONTO_LA_bez_dpH;
    std::string SKONTO_LA_vyska_s_dph;

    std::string zahlavie_Label2;  // the maker's address line
    std::string zahlavie_Label1;  // the maker's contact line
    std::string vezia_programu;
    std::string vezia_databazy;
    std::vector<std::string> Kody_beznych_metrov;
};

// The lines of a memo text ("\n" between lines); a line it does not have is empty.
std::string memo_line(const std::vector<std::string>& lines, size_t index);
std::vector<std::string> memo_lines(const std::string& text);

}  // namespace duno
