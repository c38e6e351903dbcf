#pragma once

#include "engine/Behaviour.h"
#include "engine/Handle.h"

#include <functional>
#include <string>

namespace engine {

struct BehaviourClass;
struct InstantiateContext;
struct MethodInfo;

// What a button or slider calls: a method of a behaviour named in content, or a handler set
// from code. A target that has gone away is skipped.
class UiAction {
  public:
    struct Binding {
        std::string targetPath;
        const BehaviourClass* targetClass = nullptr;
        const MethodInfo* method = nullptr;
        int argument = 0;
    };

    UiAction() = default;
    explicit UiAction(std::function<void(float)> handler) : handler_(std::move(handler)) {}
    static UiAction bind(const Binding& binding, const InstantiateContext& ctx);

    void operator()(float value = 0) const;
    explicit operator bool() const { return handler_ || method_ != nullptr; }

  private:
    std::function<void(float)> handler_;
    Ref<Behaviour> target_;
    const MethodInfo* method_ = nullptr;
    int argument_ = 0;
};

} // namespace engine
