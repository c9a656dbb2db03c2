/*
 * Reads JSON piece by piece: the caller asks for the kind of value it expects next, and no tree is
 * built. The readers look ahead with Sieh or Naechstes and take a character with Zeichen, which
 * also counts the lines. A piece that does not fit ends in Scheitere, whose false is passed up to
 * the caller, while the reason stays in m_fehler, which the stream shares. Text turns escapes and
 * UTF-8 into code points first, so that both take the same step into Windows-1252.
 */
#include "import/jsonzerleger.h"

#include "model/zeichensatz.h"

// Keeps the first failure only, so that one that merely follows from it cannot cover it. The
// result is false so that a caller can fail and leave in one statement. The line named is the one
// reached when the failure is found.
bool TJsonZerleger::Scheitere(const std::string &Grund)
{
    if (m_fehler.empty())
        m_fehler = "Die JSON-Datei ist besch\xC3\xA4"
                   "digt (Zeile "
            + std::to_string(m_zeile) + "): " + Grund;
    return false;
}

// Characters are taken here and not by m_strom.Weiter() directly; otherwise m_zeile would miss a
// line break and a failure would name the wrong line.
bool TJsonZerleger::Zeichen(char &C)
{
    if (!Sieh(C))
        return false;
    m_strom.Weiter();
    if (C == '\n')
        ++m_zeile;
    return true;
}

char TJsonZerleger::Naechstes()
{
    char c = 0;
    while (Sieh(c)) {
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
            return c;
        Zeichen(c);
    }
    return 0;
}

bool TJsonZerleger::Erwarte(char Erwartet)
{
    const char c = Naechstes();
    if (c != Erwartet)
        return Scheitere(std::string("erwartet war \xE2\x80\x9E") + Erwartet + "\xE2\x80\x9C"
            + (c ? std::string(", nicht \xE2\x80\x9E") + c + "\xE2\x80\x9C" : std::string(" vor dem Ende")) + ".");
    // Naechstes only looked at the character; this takes it.
    char x;
    Zeichen(x);
    return true;
}

bool TJsonZerleger::AmEnde()
{
    // 0 only says that no further character came. The stream writes its own failures into
    // m_fehler, so that must be empty too.
    return Naechstes() == 0 && m_fehler.empty();
}

namespace {

int Hex(char C)
{
    if (C >= '0' && C <= '9')
        return C - '0';
    if (C >= 'a' && C <= 'f')
        return C - 'a' + 10;
    if (C >= 'A' && C <= 'F')
        return C - 'A' + 10;
    return -1;
}

// Appends one code point in one to four bytes. U+20AC is below 0x10000 and gives three: 0xE0 | 2,
// 0x80 | 2, 0x80 | 0x2C, so E2 82 AC. Cp is not checked here; Text has done that.
void Utf8(std::string &Ziel, char32_t Cp)
{
    if (Cp < 0x80) {
        Ziel += static_cast<char>(Cp);
    } else if (Cp < 0x800) {
        Ziel += static_cast<char>(0xC0 | (Cp >> 6));
        Ziel += static_cast<char>(0x80 | (Cp & 0x3F));
    } else if (Cp < 0x10000) {
        Ziel += static_cast<char>(0xE0 | (Cp >> 12));
        Ziel += static_cast<char>(0x80 | ((Cp >> 6) & 0x3F));
        Ziel += static_cast<char>(0x80 | (Cp & 0x3F));
    } else {
        Ziel += static_cast<char>(0xF0 | (Cp >> 18));
        Ziel += static_cast<char>(0x80 | ((Cp >> 12) & 0x3F));
        Ziel += static_cast<char>(0x80 | ((Cp >> 6) & 0x3F));
        Ziel += static_cast<char>(0x80 | (Cp & 0x3F));
    }
}

} // namespace

// Ansi is cleared, Unmoeglich is not: a caller that passes the same string for several texts keeps
// the first character that did not fit. After a failure Ansi holds the part read so far.
bool TJsonZerleger::Text(std::string &Ansi, std::string &Unmoeglich)
{
    Ansi.clear();
    if (!Erwarte('"'))
        return false;
    auto zeichen = [&](char32_t Cp) {
        const int a = AnsiZeichen(Cp);
        if (a < 0) {
            if (Unmoeglich.empty())
                Utf8(Unmoeglich, Cp);
            Ansi += '?';
        } else {
            Ansi += static_cast<char>(a);
        }
        return Ansi.size() <= MaxText || Scheitere("Ein Text ist l\xC3\xA4nger als 10001 Zeichen.");
    };
    auto vier = [&](char32_t &Cp) {
        Cp = 0;
        for (int i = 0; i < 4; ++i) {
            char c;
            if (!Zeichen(c) || Hex(c) < 0)
                return Scheitere("Eine Folge \\u braucht vier Hexadezimalziffern.");
            Cp = Cp * 16 + static_cast<char32_t>(Hex(c));
        }
        return true;
    };
    char c;
    for (;;) {
        if (!Zeichen(c))
            return Scheitere("Ein Text endet nicht.");
        // Unsigned, because a plain char may be negative from 0x80 on and would then pass for a
        // control character below.
        const auto b = static_cast<unsigned char>(c);
        if (c == '"')
            return true;
        if (b < 0x20)
            return Scheitere("Ein Steuerzeichen steht ohne Folge \\ in einem Text.");
        if (c == '\\') {
            if (!Zeichen(c))
                return Scheitere("Ein Text endet nicht.");
            char32_t cp = 0;
            switch (c) {
            case '"': cp = '"'; break;
            case '\\': cp = '\\'; break;
            case '/': cp = '/'; break;
            case 'b': cp = 0x08; break;
            case 'f': cp = 0x0C; break;
            case 'n': cp = 0x0A; break;
            case 'r': cp = 0x0D; break;
            case 't': cp = 0x09; break;
            case 'u': {
                if (!vier(cp))
                    return false;
                if (cp >= 0xD800 && cp <= 0xDBFF) {
                    char32_t tief = 0;
                    char a, u;
                    // The conditions take the characters in their order, so they cannot be
                    // swapped. If vier fails, its own reason stands, since Scheitere keeps the
                    // first.
                    if (!Zeichen(a) || a != '\\' || !Zeichen(u) || u != 'u' || !vier(tief) || tief < 0xDC00
                        || tief > 0xDFFF)
                        return Scheitere("Ein Ersatzzeichen (\\uD800..) steht ohne sein zweites.");
                    // Each half carries ten bits. D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
                    // 0x1F600.
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (tief - 0xDC00);
                } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                    return Scheitere("Ein Ersatzzeichen (\\uDC00..) steht ohne sein erstes.");
                }
                break;
            }
            default: return Scheitere(std::string("Die Folge \\") + c + " gibt es nicht.");
            }
            if (!zeichen(cp))
                return false;
            continue;
        }
        // UTF-8, one character.
        char32_t cp = b;
        int folgen = 0;
        if (b >= 0xF0 && b <= 0xF4) {
            cp = b & 0x07;
            folgen = 3;
        } else if (b >= 0xE0) {
            cp = b & 0x0F;
            folgen = 2;
        } else if (b >= 0xC2) {
            cp = b & 0x1F;
            folgen = 1;
        } else if (b >= 0x80) {
            return Scheitere("Der Text ist kein g\xC3\xBCltiges UTF-8.");
        }
        // The smallest code point for each number of following bytes. E0 80 AF would give 0x2F,
        // which is below 0x800 and so was written longer than it may be.
        static constexpr char32_t kleinste[] = {0, 0x80, 0x800, 0x10000};
        for (int k = 0; k < folgen; ++k) {
            char f;
            if (!Zeichen(f) || (static_cast<unsigned char>(f) & 0xC0) != 0x80)
                return Scheitere("Der Text ist kein g\xC3\xBCltiges UTF-8.");
            cp = (cp << 6) | (static_cast<unsigned char>(f) & 0x3F);
        }
        if (cp < kleinste[folgen] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return Scheitere("Der Text ist kein g\xC3\xBCltiges UTF-8.");
        if (!zeichen(cp))
            return false;
    }
}

bool TJsonZerleger::Zahl(long long Min, long long Max, long long &Wert)
{
    char c = Naechstes();
    const bool minus = c == '-';
    if (minus)
        Zeichen(c);
    // Eighteen digits at most, so that std::stoll below cannot overflow a long long.
    std::string ziffern;
    while (Sieh(c) && c >= '0' && c <= '9') {
        Zeichen(c);
        ziffern += c;
        if (ziffern.size() > 18)
            return Scheitere("Eine Zahl ist zu gro\xC3\x9F.");
    }
    if (ziffern.empty())
        return Scheitere("Erwartet war eine Zahl.");
    if (ziffern.size() > 1 && ziffern[0] == '0')
        return Scheitere("Eine Zahl beginnt mit 0.");
    // Without this, 1.5 would be read as 1 and the rest would fail later with a misleading reason.
    if (Sieh(c) && (c == '.' || c == 'e' || c == 'E'))
        return Scheitere("Erwartet war eine ganze Zahl.");
    Wert = std::stoll(ziffern) * (minus ? -1 : 1);
    if (Wert < Min || Wert > Max)
        return Scheitere("Die Zahl " + std::to_string(Wert) + " liegt nicht zwischen " + std::to_string(Min) + " und "
            + std::to_string(Max) + ".");
    return true;
}

bool TJsonZerleger::Wahrheit(bool &Wert)
{
    // Only looks at the first letter to choose the word; the loop then takes and compares the
    // whole word, first letter included.
    const char c = Naechstes();
    if (c != 't' && c != 'f')
        return Scheitere("Erwartet war true oder false.");
    Wert = c == 't';
    const std::string wort = Wert ? "true" : "false";
    char x;
    for (char w : wort)
        if (!Zeichen(x) || x != w)
            return Scheitere("Erwartet war true oder false.");
    return true;
}
