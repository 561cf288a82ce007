#pragma once
// One booth: a tab of a shop page or a card of the category select page.

#include <string>
#include <vector>

struct sBoothTypes {
    std::string sName;    // tab or card text, already looked up
    std::string sSlogan;  // card slogan (select page)
    std::string icon;     // card picture "ui/texture/<icon>" (select page)
    int iType = 0;        // item type the tab lists
    int iExType = 0;
    int index = 0;  // card number on the select page; the card is named with it
    std::vector<int> itmeType;
};

using booth_list = std::vector<sBoothTypes>;

// Shop modes.
enum class eShopType { NULL_ = 0, MAKEUP = 1, SHOP = 2, Mystrcal = 3, Gift = 4 };
