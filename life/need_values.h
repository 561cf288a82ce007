#pragma once
// The heroine's need values, each in a small holder behind one interface (BasisValue): hunger, thirst
// and fatigue held between 0 and 100, cleanliness too with its dirt check, and the good feeling
// (affection) with no upper bound. TrainValueManager owns them. Main thread only.

#include <algorithm>

// The game's tags, in its order; the last two are other names of Fatigue and Cleanliness.
enum class TrainValueTag : int {
    None = 0,
    Hunger = 1,
    GoodFeeling = 5,
    Cleanliness = 4,
    Fatigue = 3,
    Thirst = 2,
    MinValue = 3,
    MaxValue = 4
};

// Each operation answers the value after it.
class BasisValue {
  public:
    virtual ~BasisValue() = default;
    virtual int AddValue(int value) = 0;
    virtual int LessenValue(int value) = 0;
    int SetValue(int value) { return m_value = value; }  // as given, not held in range
    [[nodiscard]] int GetValue() const { return m_value; }
    void Init(int value) { m_value = value; }

  protected:
    int m_value = 0;
};

// Hunger, thirst and fatigue: 0 to 100.
class BoundedNeed : public BasisValue {
  public:
    int AddValue(int value) override { return m_value = std::min(m_value + value, 100); }
    int LessenValue(int value) override { return m_value = std::max(m_value - value, 0); }
};
using HungerManager = BoundedNeed;
using ThirstManager = BoundedNeed;
using FatigueManager = BoundedNeed;

// Cleanliness: 0 to 100; a rise is announced, and each fall checks how dirty she has become.
class CleanlinessManager final : public BasisValue {
  public:
    int AddValue(int value) override;
    int LessenValue(int value) override;
    // Posts what her dirt asks for: a bath below 30, lost affection below 30 and more below 10.
    static void LessenCleanliness(int value);
};

// The good feeling: no upper bound.
class GoodFeelingManager final : public BasisValue {
  public:
    int AddValue(int value) override { return m_value += value; }
    int LessenValue(int value) override { return m_value = std::max(m_value - value, 0); }
};
