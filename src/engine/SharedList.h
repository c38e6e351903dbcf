#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A list that content gives many objects alike (a collider's ignored layers, the digit sprites
// of a kill's points): copies share the one list, so that making an object copies nothing.
template <class T> class SharedList {
  public:
    SharedList() = default;
    SharedList(std::initializer_list<T> items) : SharedList(std::vector<T>(items)) {}
    explicit SharedList(std::vector<T> items)
        : items_(items.empty() ? nullptr
                               : std::make_shared<const std::vector<T>>(std::move(items))) {}

    const T* begin() const { return items_ ? items_->data() : nullptr; }
    const T* end() const { return begin() + size(); }
    std::size_t size() const { return items_ ? items_->size() : 0; }
    bool empty() const { return size() == 0; }
    const T& operator[](std::size_t index) const { return (*items_)[index]; }

  private:
    std::shared_ptr<const std::vector<T>> items_;
};

using NameList = SharedList<std::string>;

} // namespace engine
