#pragma once
// ErrandSysteManager: the chain of errands the heroine sets the player, taken in the order of the
// table "errand", and the state of the current one. Each opens once affection reaches its level's
// experience; it is then in progress until it is done, claimed once, and the chain moves on. The
// state lives in the save document ("E_Index", the errand's place in the chain, 1-based) and in the
// player values "E_status", "E_content" (what is left to gather) and "E_contentC" (items left to
// hand over), and is kept as it was across restarts. When the last errand is claimed the chain is
// over: its index is stored one past the last, so nothing can be claimed again.
//
// A plain singleton of the run, created and loaded on first use. Main thread only.

#include <utility>
#include <vector>

#include "life/ErrandData.h"

enum ErrandStatus : int { errand_missing = -1, complete = 1, conduct = 2, receive = 3 };

class ErrandSysteManager {
  public:
    [[nodiscard]] static ErrandSysteManager& _instance();

    int errand_index = 1;    // the current errand's place in the chain
    int errand_content = 0;  // gather errands: the amount still to gather
    std::vector<ErrandData> m_errands;
    ErrandData currentErrand;
    ErrandStatus errand_status = receive;

    // Reads the table and the stored state (on first use).
    void load_txt();
    // Makes the errand at `place` (1-based) the current one and derives its state from scratch.
    void RadeErrand(int place);
    // After a claim: the next errand, or the end of the chain.
    void UpGrade();
    // One item handed over (the caller takes it from the player).
    void PayItem(int item_id);
    // Diamonds and affection she gathered for the player (an idle-collection claim).
    void CollectDia(int amount);
    void CollectFeel(int amount);
    [[nodiscard]] static bool FindItem(int item_id);

    // Opens an errand waiting for affection once it is reached, and completes an own-an-item errand
    // once the item is owned; the page asks before it shows.
    void Refresh();
    // The current errand done: its reward is paid and the chain moves on, in one save point. False,
    // with nothing paid, when it is not done.
    bool Claim();
    // Hands over what the player owns of the errand's item, up to what is still asked, taking each
    // one as it counts; the number handed over.
    int HandOver();

    [[nodiscard]] bool finished() const { return errand_index > static_cast<int>(m_errands.size()); }
    // Items still to hand over.
    [[nodiscard]] static int items_left();
    // The experience of the errand's level; 0 (logged) for a level the level table lacks.
    [[nodiscard]] static int experience_for(const ErrandData& errand);

  private:
    void set_status(ErrandStatus status);
    void set_content(int content);
    void store_index(int index);
    void gather(int amount, int type);
};
