/*
 * Builds templates on demand, each at most once. declare records a builder beside an empty
 * template, and rootToCopy runs that builder when the template is first copied; the builder may
 * call rootToCopy in turn. The building_ stack holds the names under construction, which serves to
 * report cycles, limit depth and tell which template is receiving a copy. buildAll then handles
 * whatever is still only declared.
 */
#include "engine/content/TemplateLibrary.h"

#include "engine/content/ContentLimits.h"

#include <algorithm>
#include <iostream>

namespace engine {

namespace {

// "A -> B -> C", with the middle of a long chain left out so that the fault stays one line.
std::string chainText(const std::vector<std::string>& building, const std::string& last) {
    std::string chain;
    for (std::size_t i = 0; i < building.size(); ++i) {
        if (building.size() > 6 && i == 3) {
            chain += "... -> ";
            // With eight names A to H this jumps from 3 to 5, giving "A -> B -> C -> ... -> F -> G
            // -> H" before the last name.
            i = building.size() - 3;
        }
        chain += building[i] + " -> ";
    }
    return chain + last;
}

std::size_t objectsOf(const ObjectDescription& desc) {
    std::size_t count = 1;
    for (const auto& child : desc.children) {
        count += objectsOf(child);
    }
    return count;
}

} // namespace

void TemplateLibrary::declare(const std::string& name, const std::string& file, Builder build,
                              bool mayWait) {
    if (const Template* other = session_->content.findTemplate(name)) {
        session_->fault(file, "template '" + name + "' is also defined in " + other->file);
        return;
    }
    auto t = std::make_unique<Template>();
    t->name = name;
    t->file = file;
    // The entry borrows the template, which the content owns from the next line on; the pointer
    // must be taken before that move.
    entries_[name] = Entry{t.get(), std::move(build), State::Declared, 1, {}, mayWait};
    session_->content.templates[name] = std::move(t);
}

void TemplateLibrary::build(Entry& entry) {
    // Set before the builder runs, so that a copy chain leading back here is seen as a cycle.
    entry.state = State::Building;
    building_.push_back(entry.target->name);
    try {
        entry.target->root = entry.build(*this);
    } catch (const std::exception& e) {
        session_->fault(entry.target->file, std::string("cannot be loaded: ") + e.what());
    }
    building_.pop_back();
    entry.state = State::Built;
    entry.objects = objectsOf(entry.target->root);
}

std::size_t TemplateLibrary::objectsIn(const std::string& name) const {
    const auto it = entries_.find(name);
    return it == entries_.end() ? 1 : it->second.objects;
}

std::string TemplateLibrary::heaviestChainOf(const std::string& name) const {
    std::string chain = name;
    auto it = entries_.find(name);
    // Held to the copy chain's own limit, so a chain is never followed for ever.
    for (std::size_t hop = 0; hop < ContentLimits::MaxTemplateChain && it != entries_.end() &&
                              !it->second.heaviestCopy.empty();
         ++hop) {
        chain += " -> " + it->second.heaviestCopy;
        it = entries_.find(it->second.heaviestCopy);
    }
    return chain;
}

const ObjectDescription* TemplateLibrary::rootToCopy(const std::string& name, LoadContext& ctx) {
    auto it = entries_.find(name);
    if (it == entries_.end()) {
        ctx.error("no template named '" + name + "'");
        return nullptr;
    }
    Entry& entry = it->second;
    if (entry.state == State::Building) {
        // The chain starts at the repeated name: with X, A and B under construction, asking for A
        // gives "A -> B -> A" without X.
        auto first = std::find(building_.begin(), building_.end(), name);
        std::string chain;
        for (; first != building_.end(); ++first) {
            chain += *first + " -> ";
        }
        ctx.error("template '" + name + "' contains itself (" + chain + name + ")");
        return nullptr;
    }
    if (entry.state == State::Declared) {
        // A template refused here stays declared, so a shorter chain or buildAll can still build
        // it.
        if (building_.size() >= ContentLimits::MaxTemplateChain) {
            ctx.error("templates that copy one another go deeper than " +
                      std::to_string(ContentLimits::MaxTemplateChain) + " (" +
                      chainText(building_, name) + ")");
            return nullptr;
        }
        build(entry);
    }
    // The template being built holds a copy of this one: remember which copy weighs most.
    if (!building_.empty()) {
        Entry& holder = entries_.at(building_.back());
        // The comparison is strict, so among copies of 5, 9 and 9 objects the first 9 is kept.
        if (holder.heaviestCopy.empty() || objectsIn(holder.heaviestCopy) < entry.objects) {
            holder.heaviestCopy = name;
        }
    }
    return &entry.target->root;
}

void TemplateLibrary::buildAll(bool letWait) {
    // Not a structured binding: clang 14 cannot capture one in a lambda.
    for (auto& named : entries_) {
        Entry& entry = named.second;
        if (entry.state != State::Declared) {
            continue;
        }
        if (letWait && entry.mayWait) {
            // Capturing the entry by reference works because std::map does not move its elements
            // when others are added.
            entry.target->readLater = [this, &entry] { buildLate(entry); };
        } else {
            build(entry);
        }
    }
}

void TemplateLibrary::buildLate(Entry& entry) {
    // A copy made by another template may have built this one in the meantime.
    if (entry.state != State::Declared) {
        return;
    }
    const std::size_t before = session_->errors.size();
    build(entry);
    for (std::size_t i = before; i < session_->errors.size(); ++i) {
        std::cerr << session_->errors[i] << '\n';
    }
    // Faults raised during this late build, including those of templates built along with it, are
    // printed and then removed, leaving the list as it was before.
    session_->errors.resize(before);
}

} // namespace engine
