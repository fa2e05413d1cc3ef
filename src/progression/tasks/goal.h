#pragma once

#include <string>
#include <string_view>

namespace kv {

class Task;

/// Measures one quantity against the amount that its task asks for.
class Goal {
public:
    Goal(kv::Task& task, std::string description, bool completed, float currentAmount, float requiredAmount);
    virtual ~Goal() = default;

    virtual void Init() {}
    /// Completes the goal once the amount is reached, and cuts off what exceeds it.
    virtual void Evaluate();
    void Complete();

    /// 0..1; 0 when nothing is required.
    float GetProgress() const;
    /// "350/1000"; fractions are cut off.
    std::string ProgressText() const;
    /// The translated term, with the required amount in place of "[N]".
    std::string Title(std::string_view term) const;

    kv::Task* Task;           ///< Owns the goal.
    std::string Description;  ///< Nothing reads it.
    bool Completed;
    float CurrentAmount;
    float RequiredAmount;
};

}  // namespace kv
