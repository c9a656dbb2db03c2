#pragma once
// The model's Windows-1252 texts at the edge of the Qt user interface.

#include <QString>
#include <optional>
#include <string>

QString AnsiInQString(const std::string &Ansi);
// A text of a UTF-8 source file, such as a literal of this program.
inline QString Utf8Text(const char *Utf8)
{
    return QString::fromUtf8(Utf8);
}
// Null when the text holds a character Windows-1252 cannot hold; Zeichen then
// receives that character.
std::optional<std::string> QStringInAnsi(const QString &Text, QString *Zeichen = nullptr);
// True when Windows-1252 holds every character of Text.
bool IstAnsiText(const QString &Text);
// The refusal of such a character, for a message box.
QString AnsiFehlerText(const QString &Zeichen);
