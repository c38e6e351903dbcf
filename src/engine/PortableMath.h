#pragma once

namespace engine::portable {

// The game's own sine, cosine, arc tangent, exponential and hypotenuse. The C libraries of the
// desktop and the browser differ in the last bit of theirs, and a replay must play the same on
// both; these use only +, -, *, / and exact roundings, so every build gets the same bits.
// Accurate to about one unit in the last place of a double; the float forms round that once.
double sin(double x);
double cos(double x);
double atan2(double y, double x);
double exp(double x);

float sin(float x);
float cos(float x);
float atan2(float y, float x);
float exp(float x);
// sqrt(x * x + y * y) without overflow or underflow on the way.
float hypot(float x, float y);

} // namespace engine::portable
