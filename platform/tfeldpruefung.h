#pragma once
// A check attached to one entry field: the model's validators behind one
// interface, with their messages as the dialogs show them.

#include <QString>
#include <cstdint>
#include <string_view>

#include "model/tzahlvalidator.h"
#include "model/tzeitvalidator.h"

class QWidget;

class TFeldPruefung
{
public:
    virtual ~TFeldPruefung() = default;
    // The character check; texts Windows-1252 cannot hold fail.
    virtual bool IsValidInput(const QString &Text) const = 0;
    // The whole-text check.
    virtual bool IsValid(const QString &Text) const = 0;
    // Shows the check's message; Dialog is the dialog that holds the field.
    virtual void Error(QWidget *Dialog) const = 0;
};

// One of the model's validators behind the interface; the texts reach it in
// Windows-1252.
template<class V>
class TValidatorPruefung : public TFeldPruefung
{
public:
    bool IsValidInput(const QString &Text) const override { return Pruefe(Text, &V::IsValidInput); }
    bool IsValid(const QString &Text) const override { return Pruefe(Text, &V::IsValid); }

protected:
    template<class... A>
    explicit TValidatorPruefung(A... Grenzen) : m_validator(Grenzen...)
    {
    }
    const V &Validator() const { return m_validator; }

private:
    bool Pruefe(const QString &Text, bool (V::*Probe)(std::string_view) const) const;
    V m_validator;
};

// "min:sec" between two bounds; message over the dialog, MB_OK | MB_ICONHAND.
class TZeitPruefung final : public TValidatorPruefung<TZeitValidator>
{
public:
    TZeitPruefung(std::string_view Min, std::string_view Max) : TValidatorPruefung(Min, Max) {}
    explicit TZeitPruefung(const TZeitValidator &Regel) : TValidatorPruefung(Regel) {}
    void Error(QWidget *Dialog) const override;
};

// Whole number between two bounds; message without owner, MB_OK | MB_ICONEXCLAMATION.
class TZahlPruefung final : public TValidatorPruefung<TZahlValidator>
{
public:
    TZahlPruefung(std::int32_t Min, std::int32_t Max) : TValidatorPruefung(Min, Max) {}
    explicit TZahlPruefung(const TZahlValidator &Regel) : TValidatorPruefung(Regel) {}
    void Error(QWidget *Dialog) const override;
};
