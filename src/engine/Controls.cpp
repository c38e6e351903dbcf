/*
 * Maps keys and pad buttons to actions, rebinds them, and converts both to and from text. Lookups
 * try the player's own arrays first, where the index is the action's number, and fall back to the
 * fixed second inputs only when no action holds the input. Rebinding goes through one shared
 * template for both arrays and swaps rather than overwrites, which is what keeps those lookups
 * unambiguous. The text functions use only the constant name tables and share no state with a
 * Controls object.
 */
#include "engine/Controls.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

// Kept by a second key while no action has it.
struct SecondKey {
    Key key;
    Action action;
};
// An action appears here at most once, so secondKey can stop at its first match. Pause, Back and
// SlowSteer have no row and so no second key.
constexpr std::array<SecondKey, 5> SecondKeys{{{Key::W, Action::Up},
                                               {Key::S, Action::Down},
                                               {Key::A, Action::Left},
                                               {Key::D, Action::Right},
                                               {Key::Z, Action::Fire}}};
constexpr PadButton SecondFireButton = PadButton::X;

// The code is a Key's number, whether or not the enum names it. Text is matched against the name;
// the label is only for showing, so "Return" can be looked up and "ENTER" cannot.
struct KeyName {
    std::uint16_t code;
    std::string_view name;
    std::string_view label;
};
// SDL's names, and the short ones the small font can show.
constexpr std::array<KeyName, 119> KeyNames{{
    {4, "A", "A"},
    {5, "B", "B"},
    {6, "C", "C"},
    {7, "D", "D"},
    {8, "E", "E"},
    {9, "F", "F"},
    {10, "G", "G"},
    {11, "H", "H"},
    {12, "I", "I"},
    {13, "J", "J"},
    {14, "K", "K"},
    {15, "L", "L"},
    {16, "M", "M"},
    {17, "N", "N"},
    {18, "O", "O"},
    {19, "P", "P"},
    {20, "Q", "Q"},
    {21, "R", "R"},
    {22, "S", "S"},
    {23, "T", "T"},
    {24, "U", "U"},
    {25, "V", "V"},
    {26, "W", "W"},
    {27, "X", "X"},
    {28, "Y", "Y"},
    {29, "Z", "Z"},
    {30, "1", "1"},
    {31, "2", "2"},
    {32, "3", "3"},
    {33, "4", "4"},
    {34, "5", "5"},
    {35, "6", "6"},
    {36, "7", "7"},
    {37, "8", "8"},
    {38, "9", "9"},
    {39, "0", "0"},
    {40, "Return", "ENTER"},
    {41, "Escape", "ESC"},
    {42, "Backspace", "BKSP"},
    {43, "Tab", "TAB"},
    {44, "Space", "SPACE"},
    {45, "-", "-"},
    {46, "=", "="},
    {47, "[", "L BRACK"},
    {48, "]", "R BRACK"},
    {49, "\\", "BSLASH"},
    {50, "#", "#"},
    {51, ";", ";"},
    {52, "'", "'"},
    {53, "`", "GRAVE"},
    {54, ",", ","},
    {55, ".", "."},
    {56, "/", "/"},
    {57, "CapsLock", "CAPS"},
    {58, "F1", "F1"},
    {59, "F2", "F2"},
    {60, "F3", "F3"},
    {61, "F4", "F4"},
    {62, "F5", "F5"},
    {63, "F6", "F6"},
    {64, "F7", "F7"},
    {65, "F8", "F8"},
    {66, "F9", "F9"},
    {67, "F10", "F10"},
    {68, "F11", "F11"},
    {69, "F12", "F12"},
    {70, "PrintScreen", "PRTSC"},
    {71, "ScrollLock", "SCRLK"},
    {72, "Pause", "PAUSE"},
    {73, "Insert", "INS"},
    {74, "Home", "HOME"},
    {75, "PageUp", "PG UP"},
    {76, "Delete", "DEL"},
    {77, "End", "END"},
    {78, "PageDown", "PG DN"},
    {79, "Right", "RIGHT"},
    {80, "Left", "LEFT"},
    {81, "Down", "DOWN"},
    {82, "Up", "UP"},
    {83, "Numlock", "NUMLK"},
    {84, "Keypad /", "KP /"},
    {85, "Keypad *", "KP *"},
    {86, "Keypad -", "KP -"},
    {87, "Keypad +", "KP +"},
    {88, "Keypad Enter", "KP ENT"},
    {89, "Keypad 1", "KP 1"},
    {90, "Keypad 2", "KP 2"},
    {91, "Keypad 3", "KP 3"},
    {92, "Keypad 4", "KP 4"},
    {93, "Keypad 5", "KP 5"},
    {94, "Keypad 6", "KP 6"},
    {95, "Keypad 7", "KP 7"},
    {96, "Keypad 8", "KP 8"},
    {97, "Keypad 9", "KP 9"},
    {98, "Keypad 0", "KP 0"},
    {99, "Keypad .", "KP ."},
    {101, "Application", "MENU"},
    {103, "Keypad =", "KP ="},
    {104, "F13", "F13"},
    {105, "F14", "F14"},
    {106, "F15", "F15"},
    {107, "F16", "F16"},
    {108, "F17", "F17"},
    {109, "F18", "F18"},
    {110, "F19", "F19"},
    {111, "F20", "F20"},
    {112, "F21", "F21"},
    {113, "F22", "F22"},
    {114, "F23", "F23"},
    {115, "F24", "F24"},
    {224, "Left Ctrl", "L CTRL"},
    {225, "Left Shift", "L SHIFT"},
    {226, "Left Alt", "L ALT"},
    {227, "Left GUI", "L GUI"},
    {228, "Right Ctrl", "R CTRL"},
    {229, "Right Shift", "R SHIFT"},
    {230, "Right Alt", "R ALT"},
    {231, "Right GUI", "R GUI"},
    {270, "AC Back", "BACK"},
}};

struct ButtonName {
    PadButton button;
    std::string_view name;
    std::string_view label;
};
// padButtonLabel indexes this table by button number, so rows must stay in enum order.
constexpr std::array<ButtonName, PadButtonCount> ButtonNames{{
    {PadButton::A, "a", "A"},
    {PadButton::B, "b", "B"},
    {PadButton::X, "x", "X"},
    {PadButton::Y, "y", "Y"},
    {PadButton::Back, "back", "BACK"},
    {PadButton::Guide, "guide", "GUIDE"},
    {PadButton::Start, "start", "START"},
    {PadButton::LeftStick, "leftstick", "L STICK"},
    {PadButton::RightStick, "rightstick", "R STICK"},
    {PadButton::LeftShoulder, "leftshoulder", "LB"},
    {PadButton::RightShoulder, "rightshoulder", "RB"},
    {PadButton::DpadUp, "dpup", "D-UP"},
    {PadButton::DpadDown, "dpdown", "D-DOWN"},
    {PadButton::DpadLeft, "dpleft", "D-LEFT"},
    {PadButton::DpadRight, "dpright", "D-RIGHT"},
    {PadButton::Misc, "misc1", "MISC"},
    {PadButton::Paddle1, "paddle1", "PADDLE1"},
    {PadButton::Paddle2, "paddle2", "PADDLE2"},
    {PadButton::Paddle3, "paddle3", "PADDLE3"},
    {PadButton::Paddle4, "paddle4", "PADDLE4"},
    {PadButton::Touchpad, "touchpad", "TOUCH"},
}};

// Run by the compiler through the assertion below. It catches a forgotten row too: with 20 rows
// for 21 buttons the last entry is zero-filled, its button reads as A (0) instead of 20, and the
// build stops.
constexpr bool buttonNamesInOrder() {
    for (std::size_t i = 0; i < ButtonNames.size(); ++i) {
        if (static_cast<std::size_t>(ButtonNames[i].button) != i) {
            return false;
        }
    }
    return true;
}
static_assert(buttonNamesInOrder(), "one name per button, in SDL's order");

// The lengths are compared first because std::equal is given no end for b and would read past a
// shorter one. The casts matter since std::tolower is undefined for negative values, which a plain
// char can hold.
bool sameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

template <class T, std::size_t N> bool bound(const std::array<T, N>& items, T wanted) {
    return std::find(items.begin(), items.end(), wanted) != items.end();
}

// Keeps the rule that no two actions share an input. With the defaults, giving Pause the Space key
// finds it at Fire, so Fire takes P and Pause takes Space. If no other action has the input, the
// action's old one is simply dropped. The action must be a real one, not Count, as the index is
// unchecked.
template <class T, std::size_t N>
void bindSwapping(std::array<T, N>& items, Action action, T given) {
    T& own = items[static_cast<std::size_t>(action)];
    for (T& other : items) {
        if (other == given && &other != &own) {
            other = own;
        }
    }
    // Must come after the loop, which hands this slot's old value to the other action.
    own = given;
}

} // namespace

// If Fire has been given W, the first loop answers Fire and the W row for Up is never reached.
std::optional<Action> Controls::actionOf(Key key) const {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] == key) {
            return static_cast<Action>(i);
        }
    }
    for (const SecondKey& second : SecondKeys) {
        if (second.key == key) {
            return second.action;
        }
    }
    return std::nullopt;
}

// With the default buttons X is in no slot, so it falls through to Fire; once bound to Pause, say,
// it answers Pause.
std::optional<Action> Controls::actionOf(PadButton button) const {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (buttons[i] == button) {
            return static_cast<Action>(i);
        }
    }
    if (button == SecondFireButton) {
        return Action::Fire;
    }
    return std::nullopt;
}

std::optional<Key> Controls::secondKey(Action action) const {
    for (const SecondKey& second : SecondKeys) {
        // The search covers the asking action's slot as well: when Up itself has been given W, Up
        // has no second key, so W is not reported twice.
        if (second.action == action && !bound(keys, second.key)) {
            return second.key;
        }
    }
    return std::nullopt;
}

std::optional<PadButton> Controls::secondButton(Action action) const {
    if (action == Action::Fire && !bound(buttons, SecondFireButton)) {
        return SecondFireButton;
    }
    return std::nullopt;
}

// Takes the key as given, without consulting bindable; that check is left to the caller.
void Controls::bind(Action action, Key key) {
    bindSwapping(keys, action, key);
}

void Controls::bind(Action action, PadButton button) {
    bindSwapping(buttons, action, button);
}

std::string_view actionName(Action action) {
    // In the order of the Action enum, which supplies the index. An action added there without a
    // name here would get an empty one.
    static constexpr std::array<std::string_view, ActionCount> Names{
        "Up", "Down", "Left", "Right", "Fire", "Pause", "Back", "SlowSteer"};
    return Names[static_cast<std::size_t>(action)];
}

bool bindable(Key key) {
    const int code = static_cast<int>(key);
    // The range test drops None (0) and numbers from 512 up. Back is 270, inside the range, so it
    // has to be excluded by name. A key absent from KeyNames, such as 100, still passes.
    return code > 0 && code < KeyCount && key != Key::Return && key != Key::KeypadEnter &&
           key != Key::F11 && key != Key::Back;
}

// Finds only keys in the table: the "KEY 100" that keyLabel makes for an unnamed key does not
// convert back.
std::optional<Key> keyNamed(std::string_view name) {
    for (const KeyName& key : KeyNames) {
        if (sameName(key.name, name)) {
            return static_cast<Key>(key.code);
        }
    }
    return std::nullopt;
}

// Matches the name column, so "dpup" and "DPUP" give DpadUp while the label "D-UP" gives nullopt.
std::optional<PadButton> padButtonNamed(std::string_view name) {
    for (const ButtonName& button : ButtonNames) {
        if (sameName(button.name, name)) {
            return button.button;
        }
    }
    return std::nullopt;
}

std::string keyLabel(Key key) {
    // Searched rather than indexed because the codes have gaps, for instance from 99 to 101 and
    // from 115 to 224.
    for (const KeyName& named : KeyNames) {
        if (named.code == static_cast<std::uint16_t>(key)) {
            return std::string(named.label);
        }
    }
    return "KEY " + std::to_string(static_cast<int>(key));
}

std::string padButtonLabel(PadButton button) {
    const auto index = static_cast<std::size_t>(button);
    // Direct indexing relies on the order asserted above. A value past the table, such as Count,
    // becomes "BUTTON 21".
    return index < ButtonNames.size() ? std::string(ButtonNames[index].label)
                                      : "BUTTON " + std::to_string(index);
}

} // namespace engine
