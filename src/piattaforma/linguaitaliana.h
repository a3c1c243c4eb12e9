#pragma once

#include <QTranslator>
#include <memory>

class LocaleItaliano;

// While it lives, Qt speaks Italian whatever the system's language: its own texts (the standard
// buttons, the file dialog) through its Italian translation, and numbers, dates, file sizes and
// file types through an Italian system locale. The translation alone is not enough: Qt's file
// dialog writes sizes and dates in the system's locale, which is "C" on a system set to no language.
class LinguaItaliana {
public:
    LinguaItaliana();
    ~LinguaItaliana();
    LinguaItaliana(const LinguaItaliana &) = delete;
    LinguaItaliana &operator=(const LinguaItaliana &) = delete;

private:
    std::unique_ptr<LocaleItaliano> locale;
    QTranslator traduzione;
};
