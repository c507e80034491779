/*
 * Does fraction arithmetic on 64-bit integers without rounding. The arithmetic operators build
 * their results through the public constructor, which calls normalise(), so results come out
 * reduced. Products and sums go through times() and plus(), which throw instead of returning a
 * wrapped value, so callers must be ready for RationalOverflow from arithmetic and from
 * construction.
 */
#pragma once

#include <QtGlobal>

#include <numeric>
#include <stdexcept>

// An exact fraction of two 64-bit integers, always in lowest terms with a positive denominator.
// An operation whose result does not fit throws RationalOverflow: a result is exact or there is none.
struct RationalOverflow : std::overflow_error
{
    RationalOverflow() : std::overflow_error("rational overflow") {}
};

class Rational
{
public:
    constexpr Rational() = default;
    Rational(qint64 numerator, qint64 denominator = 1) : m_numerator(numerator), m_denominator(denominator)
    {
        // A zero denominator throws the same type, so one handler covers division by zero too.
        if (denominator == 0)
            throw RationalOverflow();
        normalise();
    }

    qint64 numerator() const { return m_numerator; }
    qint64 denominator() const { return m_denominator; }
    bool isZero() const { return m_numerator == 0; }

    friend Rational operator+(const Rational &a, const Rational &b)
    {
        // a/b + c/d over the least common denominator keeps the numbers small.
        const qint64 g = std::gcd(a.m_denominator, b.m_denominator);
        // For 1/6 + 1/4, g is 2, left is 1 × 2, right is 1 × 3 and the denominator 3 × 4, giving
        // 5/12.
        const qint64 left = times(a.m_numerator, b.m_denominator / g);
        const qint64 right = times(b.m_numerator, a.m_denominator / g);
        return Rational(plus(left, right), times(a.m_denominator / g, b.m_denominator));
    }
    friend Rational operator-(const Rational &a, const Rational &b)
    {
        return a + Rational(negated(b.m_numerator), b.m_denominator);
    }
    friend Rational operator*(const Rational &a, const Rational &b)
    {
        // Cross-cancel first so that only what must grow does.
        const qint64 g1 = std::gcd(a.m_numerator, b.m_denominator);
        const qint64 g2 = std::gcd(b.m_numerator, a.m_denominator);
        const qint64 s1 = g1 == 0 ? 1 : g1;
        const qint64 s2 = g2 == 0 ? 1 : g2;
        return Rational(times(a.m_numerator / s1, b.m_numerator / s2),
                        times(a.m_denominator / s2, b.m_denominator / s1));
    }
    friend Rational operator/(const Rational &a, const Rational &b)
    {
        if (b.m_numerator == 0)
            throw RationalOverflow();
        // The reciprocal of a negative fraction has a negative denominator; the constructor moves
        // the sign to the numerator.
        return a * Rational(b.m_denominator, b.m_numerator);
    }
    // Comparing the members is enough because equal fractions have the same lowest terms.
    friend bool operator==(const Rational &a, const Rational &b) = default;

private:
    static qint64 times(qint64 a, qint64 b)
    {
        qint64 result = 0;
        if (__builtin_mul_overflow(a, b, &result))
            throw RationalOverflow();
        return result;
    }
    static qint64 plus(qint64 a, qint64 b)
    {
        qint64 result = 0;
        if (__builtin_add_overflow(a, b, &result))
            throw RationalOverflow();
        return result;
    }
    // The lowest qint64 has no positive counterpart, so negating it throws.
    static qint64 negated(qint64 a) { return times(a, -1); }

    void normalise()
    {
        if (m_denominator < 0) {
            m_numerator = negated(m_numerator);
            m_denominator = negated(m_denominator);
        }
        // Zero is reduced too: gcd(0, 5) is 5, so 0/5 becomes 0/1.
        const qint64 g = std::gcd(m_numerator, m_denominator);
        if (g > 1) {
            m_numerator /= g;
            m_denominator /= g;
        }
    }

    qint64 m_numerator = 0;
    qint64 m_denominator = 1;
};
