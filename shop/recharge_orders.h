#pragma once
// recharge_orders: the order book of diamond top-ups, the one way diamonds bought with money reach
// the player. A payment path (the Alipay purchase, a channel SDK's Pay, the iOS store) opens an order
// for the pack it sells before it hands over to the payer, and on the payer's success posts
// "recharge2" naming that order; the credit (recharge2) pays the pack of a pending order once and
// settles it. A "recharge2" without a pending order, for another pack, or for an order already paid
// or abandoned is refused with a warning, so a script, a repeated callback or a late answer for a
// purchase given up credits nothing.
//
// Order ids are 16 random bytes in hex behind a time stamp: unique, and not guessable by anything
// that could post on the bus. The book lives for the run (pending orders go with it: a payer's answer
// after a restart finds nothing to credit). Main thread only.
//
// "recharge2": m_ints [item id of the pack], m_string [order id].

#include <map>
#include <string>
#include <string_view>

struct s_message;

class recharge_orders {
  public:
    struct order {
        std::string id;
        int item_id = 0;
        std::string path;  // who opened it, for the log: "alipay", "ios", a channel's name
    };

    // The book of this run.
    [[nodiscard]] static recharge_orders& _instance();

    // A new pending order for the pack; its id.
    std::string open(int item_id, std::string path);
    // The pending order of that id, or null.
    [[nodiscard]] const order* find(std::string_view id) const;
    [[nodiscard]] std::size_t pending() const { return m_pending.size(); }
    // Gives a pending order up (the payer cancelled or failed); false when it was not pending.
    bool abandon(std::string_view id);

    // Posts "recharge2" for a pending order, the payment path's success; false (logged) when the order
    // is not pending.
    bool post_credit(std::string_view id) const;

    // The credit of a "recharge2": adds the pack's diamonds (the save document is written), settles the
    // order, shows "remind_10" (not for pack 80000), refreshes the room's and the shop's diamond labels
    // and hides the busy overlay. False, with a warning and nothing changed, when the message names no
    // pending order of that pack.
    bool recharge2(const s_message& message);

  private:
    std::map<std::string, order, std::less<>> m_pending;
};
