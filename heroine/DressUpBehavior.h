#pragma once
// DressUpBehavior: the heroine dresses herself for what she is doing. For each outfit slot the
// preference "AutonomyItemPart<slot>" holds the item she wears of her own accord there (slots 1, 40
// and 50 are her three outfits, 6 her shoes, 5 headwear, 10 glasses); wearing or buying a piece sets
// it, and the random picks can too. The day asks for the outfit of an activity (Change) or of a slot,
// and the gift scene for the everyday outfit; each keeps the hairstyle the player chose. Each piece goes on
// through "Autonomy_item_part" [part] and is recorded in the dress slot "sz_<slot>".
//
// A scene singleton (the first one stays). Main thread only.

#include <string>
#include <utility>
#include <vector>

#include "core/scene_singleton.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"

// One candidate of a random pick.
struct ClothesData {
    int index = 0;  // position in its list
    int DataID = 0;
    std::string DataRes;  // the part she puts on
    int time = 0;

    ClothesData() = default;
    ClothesData(int index, int id, std::string res, int time = 0)
        : index(index), DataID(id), DataRes(std::move(res)), time(time) {}
    ClothesData(int id, std::string res, int time) : DataID(id), DataRes(std::move(res)), time(time) {}
};

class DressUpBehavior : public engine::Behaviour,
                        public scene_singleton<DressUpBehavior, singleton_rule::first_stays> {
  public:
    static constexpr const char* component_type_name = "DressUpBehavior";
    static void describe(engine::Fields& f);

    // A slot's default item and part, used when its key is absent or names no item.
    struct slot_default {
        int slot;
        int id;
        const char* part;
    };
    static constexpr slot_default kEveryday{1, 1000009, "body33"};
    static constexpr slot_default kSecond{40, 10007, "body13"};
    static constexpr slot_default kThird{50, 1000010, "body32"};
    static constexpr slot_default kShoes{6, 600006, "shoes28"};
    static constexpr slot_default kHair{3, 30013, "hair13"};
    // What a new player owns to wear.
    static constexpr int kStarterPieces[] = {1000009, 10007, 1000010, 600005, 600006, 60010};

    std::vector<ClothesData> clothesList, shoeList, HeadwearList, glassesList;
    bool isUpdateDress = true;

    void awake() override;
    void start() override;
    void on_destroy() override;

    // The outfit that suits a schedule activity type.
    void Change(int type);
    // Her own item of an outfit slot; slot 1 adds her shoes and hair, slot 50 her hair.
    void ChangeDress(int slot);
    // The everyday outfit with its shoes and hair; writes no key.
    void ChangeDress();
    void ChangeDress(const ClothesData& candidate, int slot);
    void ChangeHairstyle(int id, const std::string& part);

    // Random picks of what she would wear.
    [[nodiscard]] std::vector<ClothesData> show_type(int type) const;
    void ClothesRange(int type);
    void ShoeRange();
    void HeadwearRange();
    void GlassesRange();
    void DressUp();
    [[nodiscard]] static bool RangeDressUp(float chance);

  private:
    // The stored hairstyle ("sz_3", when it names a hair item), else the default "hair13".
    [[nodiscard]] static std::pair<int, std::string> kept_hairstyle();
    static void put_on(const std::string& part, int slot, int id);
    // Fills the list once from the candidates of the type, then writes one drawn item into the key.
    void range_once(std::vector<ClothesData>& list, int type);
};
