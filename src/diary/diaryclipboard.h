#pragma once

#include "core/textgrid.h"

#include <QString>
#include <QTime>

namespace kk {

class Clipboard;
struct DiaryEnv;
struct OpenDay;

// One copied entry: 18 fields of diary columns 0-9, 11, 13-19; a cut entry has the
// first 11 only.
QString clipboardLine(const TextGrid& sg, int row, bool cut = false);

// "Копировать": the marked entries (their marks are cleared), else the current entry.
bool copyEntries(TextGrid& sg, int currentRow, Clipboard& clipboard);
// "Копировать все".
bool copyAllEntries(const TextGrid& sg, Clipboard& clipboard);
// "Копировать прием пищи": the entries of the current entry's meal.
bool copyMeal(const TextGrid& sg, int currentRow, Clipboard& clipboard);

enum class PasteTime {
    Own,        // "Вставить": each line's time
    CurrentRow, // "Вставить в прием пищи"
    Picker,     // "Вставить выбранным временем"
};

// Inserts the clipboard's lines that have a name and a time at the current row, then
// recalculates and saves once.
// Returns the number of rows pasted.
int pasteEntries(OpenDay& day, DiaryEnv& env, const QString& text, PasteTime mode, int currentRow,
                 const QTime& picker);

// "Вырезать": copies the current entry (11 fields) and deletes it.
bool cutEntry(OpenDay& day, DiaryEnv& env, int currentRow, Clipboard& clipboard);

} // namespace kk
