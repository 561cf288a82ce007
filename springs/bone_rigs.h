#pragma once
// The bone rigs' places around animation. Sway bones put their nodes back to rest before the clips
// write them (the engine's BeforeAnimation phase) and simulate on the animated pose after them
// (AfterAnimation); the per-frame chain edition steps and the look-at rig turns there too, heads
// first, so hair and sway bones swing from where the head turned. The run's BoneRigs joins the two
// phases when the first rig starts and walks the enabled, started rigs in them.

#include <vector>

class BoneRig {
  public:
    // Heads turn before anything swings from them.
    enum Order { turn = 0, swing = 1 };

    virtual void before_animation() {}
    virtual void after_animation() {}

  protected:
    BoneRig() = default;
    ~BoneRig();
    BoneRig(const BoneRig&) = delete;
    BoneRig& operator=(const BoneRig&) = delete;

    // In start, and in on_enable once started; rig_leave in on_disable.
    void rig_join(Order order);
    void rig_leave();

  private:
    bool m_joined = false;
};

class BoneRigs {
  public:
    [[nodiscard]] static BoneRigs& get();
    [[nodiscard]] static BoneRigs* get_if();

    void join(BoneRig& rig, BoneRig::Order order);
    void leave(BoneRig& rig);
    [[nodiscard]] std::size_t size() const;

    // The two phases' walks.
    void before_animation();
    void after_animation();

  private:
    struct Entry {
        BoneRig* rig;  // null once it left during a walk
        BoneRig::Order order;
    };
    template <class Hook>
    void walk(Hook hook);
    void insert(Entry entry);

    std::vector<Entry> m_rigs;     // by order, then by when they joined
    std::vector<Entry> m_joining;  // joined during a walk: they take their place after it
    bool m_walking = false;
};
