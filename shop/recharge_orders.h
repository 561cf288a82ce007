#pragma once
// recharge_orders: the order book of diamond top-ups, the one way diamonds bought with money reach
// the player. A payment path (the Alipay purchase, a channel SDK's Pay, the iOS store) opens an order
// for the pack it sells before it hands over to the payer, and on the payer's success posts
// "recharge2" naming that order; the credit (recharge2) pays the pack of a pending order once and
// settles it. A "recharge2" without a pending order, for another pack, or for an order already paid
// or abandoned is refused, so a script, a repeated callback or a late answer for a purchase given up
// credits nothing.
//
// The book lives in the preference store ("RechargeOrders"), so an order paid just before the game
// ended is still pending at the next start, where its payment path asks after it. Every change of the
// book is one transaction, and a credit writes the book, the balance and the save document in one, so
// whenever the game is killed the pack is either still pending or credited, never both. It also
// remembers the last orders it settled, so a payer's answer repeated for one of them is told apart
// from an answer for an order that never was.
//
// Order ids are 16 random bytes in hex behind a time stamp: unique, and not guessable by anything
// that could post on the bus. Main thread only.
//
// "recharge2": m_ints [item id of the pack], m_string [order id].

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct s_message;

class recharge_orders {
  public:
    struct order {
        std::string id;
        int item_id = 0;
        std::string path;  // who opened it: "alipay", "ios", a channel's name
    };
    // The preference key of the book, and how many settled orders it remembers.
    static constexpr const char* kStoreKey = "RechargeOrders";
    static constexpr std::size_t kSettledKept = 32;

    // The book of this run, made on first use.
    [[nodiscard]] static recharge_orders& _instance();
    // A book read from the store (a broken one is logged, kept aside and replaced by an empty one).
    recharge_orders();

    // A new pending order for the pack; its id.
    std::string open(int item_id, std::string path);
    // The pending order of that id, or null.
    [[nodiscard]] const order* find(std::string_view id) const;
    [[nodiscard]] std::size_t pending() const { return m_pending.size(); }
    // The pending orders of a path, oldest first.
    [[nodiscard]] std::vector<order> pending_of(std::string_view path) const;
    // Whether the order was settled (credited or given up) lately.
    [[nodiscard]] bool settled(std::string_view id) const;
    // Gives a pending order up (the payer cancelled or failed); false when it was not pending.
    bool abandon(std::string_view id);

    // Posts "recharge2" for a pending order, the payment path's success; false (logged) when the order
    // is not pending.
    bool post_credit(std::string_view id) const;

    // The credit of a "recharge2": adds the pack's diamonds and settles the order (one transaction with
    // the save document), shows "remind_10" (not for pack 80000), refreshes the room's and the shop's
    // diamond labels and hides the busy overlay. False, with a warning and nothing changed, when the
    // message names no pending order of that pack (a note only, for an order settled lately).
    bool recharge2(const s_message& message);

  private:
    void settle(std::string_view id);
    void write() const;

    std::map<std::string, order, std::less<>> m_pending;
    std::deque<std::string> m_settled;  // newest last
};
