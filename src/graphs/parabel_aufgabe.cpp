// Plain computation of the parabola window: expected answer texts, fraction texts and the graph plot.
#include "graphs/parabel_aufgabe.h"

#include "shell/numbers.h"

#include <cmath>

namespace parabel {

// Both the exercise caption and the demo caption count as general parabolas.
bool istAllgemein(const QString &caption)
{
    return caption == kAllgemein || caption == kDemoAllgemein;
}

bool istExponential(const QString &caption)
{
    return caption == kExponential;
}

QString basisText(std::int32_t basis, bool kehrwert)
{
    return (kehrwert ? QStringLiteral("1/") : QString()) + num::decimalText(basis);
}

// Only the digits after the last comma are turned into a fraction. A text without a comma, such as
// "3", comes back unchanged.
QString Bruch(const QString &text)
{
    const qsizetype comma = text.lastIndexOf(QLatin1Char(','));
    if (comma < 0)
        return text;
    QString digits = text.mid(comma + 1);
    const QString whole = text.left(comma);

    // Each rule works on the result of the one before.
    if (digits == QLatin1String("5"))
        digits = QStringLiteral("1/2");
    // The rules run in order, and a text already turned into a fraction never matches a later
    // rule. For example, "1/2" is not "2", and "1/3" has '/' at index 1.
    if (digits == QLatin1String("2"))
        digits = QStringLiteral("1/5");
    if (digits == QLatin1String("4"))
        digits = QStringLiteral("2/5");
    if (digits == QLatin1String("6"))
        digits = QStringLiteral("3/5");
    if (digits == QLatin1String("8"))
        digits = QStringLiteral("4/5");
    if (digits == QLatin1String("25"))
        digits = QStringLiteral("1/4");
    if (digits == QLatin1String("75"))
        digits = QStringLiteral("3/4");
    // Any run of at least three digits whose second and third digits are 3 counts as a third, for
    // example "333333333333333".
    if (digits.size() >= 3 && digits[1] == u'3' && digits[2] == u'3')
        digits = QStringLiteral("1/3");
    if (digits.size() >= 3 && digits[1] == u'6' && digits[2] == u'6')
        digits = QStringLiteral("2/3");

    // The whole part and the fraction are joined by '_', so "1,5" becomes "1_1/2".
    QString result = whole + QLatin1Char('_') + digits;
    // A whole part of "0" drops with its '_', so "0_1/3" becomes "1/3". The next rule cuts "0_"
    // out of "-0_2/3" to give "-2/3".
    if (result.startsWith(QLatin1Char('0')))
        result.remove(0, 2);
    if (result.startsWith(QLatin1String("-0")))
        result.remove(1, 2);
    return result;
}

// These are the coefficients of ±W1·(x − d)² + e once it is expanded. With R = 1 the x term is
// +2d·W1 and the constant is −d²·W1 + e. Otherwise they are −2d·W1 and d²·W1 + e. For example, d =
// 2, e = −1, W1 = 0.5 and R = 0 give "-2" and "1".
void Ergberechnung(double W1, QString &T1, QString &T2, const Aufgabe &a)
{
    const std::int32_t d = a.d();
    const std::int32_t k1 = a.R == 1 ? 2 * d : -2 * d;
    const std::int32_t k2 = a.R == 1 ? -d * d : d * d;
    const double v1 = static_cast<double>(k1) * W1;
    const double v2 = static_cast<double>(k2) * W1 + static_cast<double>(a.e());
    T1 = Bruch(num::realText(v1));
    T2 = Bruch(num::realText(v2));
}

Erwartet erwarteteTexte(const Aufgabe &a, bool allgemein)
{
    Erwartet s;
    // An exponential task expects only its base, and S2 to S4 stay empty.
    if (a.T == 4) {
        s.S1 = basisText(a.Basis, a.Kehrwert);
        return s;
    }
    const std::int32_t d = a.d();
    const std::int32_t e = a.e();
    s.S1 = a.R == 1 ? QStringLiteral("-") : QString();
    // The quadratic form uses the same expansion with a stretch of 1. The power form instead
    // expects the shift −d inside the bracket, e outside, and the exponent.
    if (a.Vi5) {
        s.S2 = num::decimalText(a.R == 1 ? 2 * d : -2 * d);
        s.S3 = num::decimalText(a.R == 1 ? e - d * d : d * d + e);
    } else {
        s.S2 = num::decimalText(-d);
        s.S3 = num::decimalText(e);
        s.S4 = a.T == 3 ? QStringLiteral("½") : num::decimalText(a.Ex);
    }
    // The stretch text is the whole factor when F > 1 and "1/" plus the reciprocal otherwise, so F
    // = 0.25 gives "1/4". S2 and S3 are then replaced by the F-scaled coefficients.
    if (allgemein) {
        s.S1 = a.F > 1 ? num::realText(a.F) : QStringLiteral("1/") + num::realText(1 / a.F);
        if (a.R == 1)
            s.S1.prepend(QLatin1Char('-'));
        Ergberechnung(a.F, s.S2, s.S3, a);
    }
    return s;
}

QString falschMitLoesung(const Erwartet &s)
{
    return kFalsch + QStringLiteral(": y=") + s.S1 + QStringLiteral("x²+") + s.S2 + QStringLiteral("x+") + s.S3;
}

void plotGraph(tk::Canvas &canvas, const Aufgabe &a, bool allgemein, std::int32_t &D)
{
    D = 0;
    int Zalt = 0;
    // Pixel columns 20 to 320 map to X from −5 to 5, with X = 0 at column 170.
    for (int I = 20; I <= 320; ++I) {
        const double X = (I - 170) / 30.0;
        double Y;
        bool definiert = true;
        if (a.T == 4) {
            // q^x on the axes through (170, 320): 5 units below the centre row. The power of the integer base
            // (with the exponent's sign turned for 1/q) is exact wherever the exact value is a double.
            Y = std::pow(static_cast<double>(a.Basis), a.Kehrwert ? -X : X) - 5;
        } else if (a.T == 3) {
            definiert = X >= 0;
            Y = definiert ? std::sqrt(X) : 0;
        } else if (a.Vi5) {
            Y = X * X;
        } else {
            // For type 2, Ex is negative, so n is the positive power that is built up and then
            // inverted. Its only zero, at X = 0 (column 170), breaks the curve.
            const std::int32_t n = a.T == 2 ? -a.Ex : a.Ex;
            Y = 1;
            for (std::int32_t k = 0; k < n; ++k)
                Y = Y * X;
            if (a.T == 2) {
                definiert = Y != 0;
                Y = definiert ? 1 / Y : 0;
            }
        }
        if (a.R == 1)
            Y = -Y;
        if (allgemein)
            Y = Y * a.F;
        // Only values strictly inside ±5 are drawn. Z is 170 − 30·Y cut toward zero, so Y = 1.5
        // gives row 125.
        if (definiert && -5 < Y && Y < 5) {
            const int Z = static_cast<int>(170 - 30 * Y);
            // A segment only joins two neighbouring columns that were both drawn. After any break
            // D is 0, so the first column drawn again only sets Zalt.
            if (D != 0)
                canvas.Line(I - 1, Zalt, I, Z);
            ++D;
            Zalt = Z;
        } else {
            D = 0;
        }
    }
}

} // namespace parabel
