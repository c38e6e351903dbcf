#pragma once

#include <map>
#include <string>

namespace spritepaint {

// Replaces every {expression} in `text` by its value, with + - * / % ( ) and named variables.
// {expression:chars} picks one character of chars by the value. Whole numbers print without a
// decimal point so names like rotor_{i} stay clean.
std::string substitute(const std::string& text, const std::map<std::string, double>& variables);

} // namespace spritepaint
