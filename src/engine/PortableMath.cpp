#include "engine/PortableMath.h"

#include "engine/SameBits.h"

#include <cmath>
#include <cstdint>
#include <limits>

// The classic fdlibm polynomials, evaluated in double. Only floor, ldexp and sqrt come from the
// C library, and IEEE 754 defines each of them exactly.
namespace engine::portable {

namespace {

constexpr double Pi = 3.14159265358979311600e+00;
constexpr double HalfPi = 1.57079632679489655800e+00;
constexpr double TwoOverPi = 6.36619772367581382433e-01;
// Pi / 2 in two parts: the first holds 33 bits, so n times it is exact for the quadrants of
// every angle below a million radians.
constexpr double HalfPiHigh = 1.57079632673412561417e+00;
constexpr double HalfPiLow = 6.07710050650619224932e-11;

// sin(r) and cos(r) for |r| <= pi / 4.
double sineKernel(double r) {
    constexpr double S1 = -1.66666666666666324348e-01;
    constexpr double S2 = 8.33333333332248946124e-03;
    constexpr double S3 = -1.98412698298579493134e-04;
    constexpr double S4 = 2.75573137070700676789e-06;
    constexpr double S5 = -2.50507602534068634195e-08;
    constexpr double S6 = 1.58969099521155010221e-10;
    const double z = r * r;
    return r + r * z * (S1 + z * (S2 + z * (S3 + z * (S4 + z * (S5 + z * S6)))));
}

double cosineKernel(double r) {
    constexpr double C1 = 4.16666666666666019037e-02;
    constexpr double C2 = -1.38888888888741095749e-03;
    constexpr double C3 = 2.48015872894767294178e-05;
    constexpr double C4 = -2.75573143513906633035e-07;
    constexpr double C5 = 2.08757232129817482790e-09;
    constexpr double C6 = -1.13596475577881948265e-11;
    const double z = r * r;
    const double tail = z * z * (C1 + z * (C2 + z * (C3 + z * (C4 + z * (C5 + z * C6)))));
    const double half = 0.5 * z;
    const double w = 1.0 - half;
    // 1 - z/2 loses the low bits of z/2; they are put back.
    return w + (((1.0 - w) - half) + tail);
}

// x = n * pi / 2 + r with |r| <= pi / 4: r and n modulo 4.
struct Reduced {
    double r;
    int quadrant;
};

Reduced reduce(double x) {
    const double n = std::floor(x * TwoOverPi + 0.5);
    const double r = (x - n * HalfPiHigh) - n * HalfPiLow;
    const double quadrant = n - 4.0 * std::floor(n * 0.25);
    return {r, static_cast<int>(quadrant)};
}

// atan(x) for x >= 0.
double atanOfPositive(double x) {
    constexpr double AtanHigh[] = {4.63647609000806093515e-01, 7.85398163397448278999e-01,
                                   9.82793723247329054082e-01, 1.57079632679489655800e+00};
    constexpr double AtanLow[] = {2.26987774529616870924e-17, 3.06161699786838301793e-17,
                                  1.39033110312309984516e-17, 6.12323399573676603587e-17};
    constexpr double T[] = {
        3.33333333333329318027e-01,  -1.99999999998764832476e-01, 1.42857142725034663711e-01,
        -1.11111104054623557880e-01, 9.09088713343650656196e-02,  -7.69187620504482999495e-02,
        6.66107313738753120669e-02,  -5.83357013379057348645e-02, 4.97687799461593236017e-02,
        -3.65315727442169155270e-02, 1.62858201153657823623e-02};
    if (x >= 7.3786976294838206464e19) { // 2^66: atan is pi / 2 to the last bit
        return HalfPi;
    }
    int part = -1;
    if (x >= 0.4375) {
        if (x < 0.6875) {
            part = 0;
            x = (2.0 * x - 1.0) / (2.0 + x);
        } else if (x < 1.1875) {
            part = 1;
            x = (x - 1.0) / (x + 1.0);
        } else if (x < 2.4375) {
            part = 2;
            x = (x - 1.5) / (1.0 + 1.5 * x);
        } else {
            part = 3;
            x = -1.0 / x;
        }
    }
    const double z = x * x;
    const double w = z * z;
    const double odd = z * (T[0] + w * (T[2] + w * (T[4] + w * (T[6] + w * (T[8] + w * T[10])))));
    const double even = w * (T[1] + w * (T[3] + w * (T[5] + w * (T[7] + w * T[9]))));
    if (part < 0) {
        return x - x * (odd + even);
    }
    return AtanHigh[part] - ((x * (odd + even) - AtanLow[part]) - x);
}

} // namespace

double sin(double x) {
    if (!std::isfinite(x)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    const Reduced a = reduce(x);
    switch (a.quadrant) {
    case 0:
        return sineKernel(a.r);
    case 1:
        return cosineKernel(a.r);
    case 2:
        return -sineKernel(a.r);
    default:
        return -cosineKernel(a.r);
    }
}

double cos(double x) {
    if (!std::isfinite(x)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    const Reduced a = reduce(x);
    switch (a.quadrant) {
    case 0:
        return cosineKernel(a.r);
    case 1:
        return -sineKernel(a.r);
    case 2:
        return -cosineKernel(a.r);
    default:
        return sineKernel(a.r);
    }
}

double atan2(double y, double x) {
    if (std::isnan(x) || std::isnan(y)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    if (y == 0) {
        // The sign of a zero says which side of the axis it lies on.
        return std::signbit(x) ? std::copysign(Pi, y) : y;
    }
    if (x == 0) {
        return std::copysign(HalfPi, y);
    }
    double angle;
    if (std::isinf(x)) {
        if (std::isinf(y)) {
            angle = x > 0 ? Pi / 4 : 3 * Pi / 4;
        } else {
            angle = x > 0 ? 0.0 : Pi;
        }
    } else if (std::isinf(y)) {
        angle = HalfPi;
    } else {
        const double a = atanOfPositive(std::fabs(y / x));
        angle = x > 0 ? a : Pi - a;
    }
    return std::copysign(angle, y);
}

double exp(double x) {
    constexpr double Ln2High = 6.93147180369123816490e-01;
    constexpr double Ln2Low = 1.90821492927058770002e-10;
    constexpr double InvLn2 = 1.44269504088896338700e+00;
    constexpr double P1 = 1.66666666666666019037e-01;
    constexpr double P2 = -2.77777777770155933842e-03;
    constexpr double P3 = 6.61375632143793436117e-05;
    constexpr double P4 = -1.65339022054652515390e-06;
    constexpr double P5 = 4.13813679705723846039e-08;
    if (std::isnan(x)) {
        return x;
    }
    if (x > 709.782712893383973096) {
        return std::numeric_limits<double>::infinity();
    }
    if (x < -745.13321910194110842) {
        return 0;
    }
    const double k = std::floor(x * InvLn2 + 0.5);
    const double high = x - k * Ln2High;
    const double low = k * Ln2Low;
    const double r = high - low;
    const double t = r * r;
    const double c = r - t * (P1 + t * (P2 + t * (P3 + t * (P4 + t * P5))));
    const double y = 1.0 - ((low - (r * c) / (2.0 - c)) - high);
    const int power = static_cast<int>(k);
    // y is near 1, so times a normal 2^power the product is exact: the same as ldexp, which
    // is kept for the results near the ends of the range, without its cost.
    if (power > -1000 && power < 1000) {
        const auto exponentBits = static_cast<std::uint64_t>(power + 1023) << 52;
        return y * sameBits<double>(exponentBits);
    }
    return std::ldexp(y, power);
}

float sin(float x) {
    return static_cast<float>(sin(static_cast<double>(x)));
}

float cos(float x) {
    return static_cast<float>(cos(static_cast<double>(x)));
}

float atan2(float y, float x) {
    return static_cast<float>(atan2(static_cast<double>(y), static_cast<double>(x)));
}

float exp(float x) {
    return static_cast<float>(exp(static_cast<double>(x)));
}

float hypot(float x, float y) {
    // Squares of floats cannot overflow or underflow a double.
    const double dx = x;
    const double dy = y;
    if (std::isinf(dx) || std::isinf(dy)) {
        return std::numeric_limits<float>::infinity();
    }
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

} // namespace engine::portable
