#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A list of names that content gives many objects alike (a collider's ignored layers): copies
// share the one list, so that making an object copies no names.
class NameList {
  public:
    NameList() = default;
    NameList(std::initializer_list<std::string> names)
        : NameList(std::vector<std::string>(names)) {}
    explicit NameList(std::vector<std::string> names)
        : names_(names.empty()
                     ? nullptr
                     : std::make_shared<const std::vector<std::string>>(std::move(names))) {}

    const std::string* begin() const { return names_ ? names_->data() : nullptr; }
    const std::string* end() const { return begin() + size(); }
    std::size_t size() const { return names_ ? names_->size() : 0; }
    bool empty() const { return size() == 0; }

  private:
    std::shared_ptr<const std::vector<std::string>> names_;
};

} // namespace engine
