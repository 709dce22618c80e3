#pragma once

#include "core/textgrid.h"

#include <QString>
#include <QStringList>
#include <QTime>

namespace kk {

struct DiaryEnv;
struct OpenDay;
struct Session;

// Templates: named lists of diary rows ("template/<name>.csv") and of activity rows
// ("template2/<name>.csv"), kept in the shared "data/" folder or in the profile folder.
// Folders are returned with a trailing "/".
QString templatesFolder(const Session& session);
QString mealTemplatesFolder(const Session& session);
QString activityTemplatesFolder(const Session& session);

// The names of the templates of a folder (files "*.csv" without the extension).
QStringList templateNames(const QString& folder);

// The file of a template, or empty when the name is not a plain file name that stays
// inside the folder (empty, "." or "..", a separator, a character file names may not hold).
QString templateFile(const QString& folder, const QString& name);
// A name typed for a rename: the characters file names may not hold are removed.
QString cleanTemplateName(const QString& typed);

// Meal template lines: diary columns 0-11 and 13-18 of every row with a time.
QStringList mealTemplateLines(const TextGrid& sg);
// Appends one diary row per line; an empty first row is used first. A non-empty `time`
// replaces the stored times. Returns the number of rows added.
int appendMealTemplate(TextGrid& sg, const QStringList& lines, const QString& time);

// Activity template lines: "name;minutes;kcal;comment;id" of every row of the grid.
QStringList activityTemplateLines(const TextGrid& activities);
int appendActivityTemplate(TextGrid& activities, const QStringList& lines);

enum class TemplateStatus {
    NeedName,  // no usable name: the caller points at the name field
    Cancelled, // the user answered Cancel
    Missing,   // the file is gone: nothing happens
    Done,
    Failed, // a file could not be written, renamed or deleted (already shown)
};

// The time loaded rows get with "load at the chosen time" on: the picker's, or now at 00:00.
QString templateTime(const Session& session, const QTime& picker);

// Asks, adds the template's rows to the open day, recalculates and saves the day.
TemplateStatus loadMealTemplate(OpenDay& day, DiaryEnv& env, const QString& name, const QTime& picker);
// Writes the day's entries as a template; asks before replacing one of that name.
TemplateStatus saveMealTemplate(const OpenDay& day, Session& session, const QString& name);
// Adds the template's activities to the open day, recalculates and saves the day.
TemplateStatus loadActivityTemplate(OpenDay& day, DiaryEnv& env, const QString& name);
TemplateStatus saveActivityTemplate(const OpenDay& day, Session& session, const QString& name);
// Asks, then deletes the template file of `folder`.
TemplateStatus deleteTemplate(Session& session, const QString& folder, const QString& name);
// Renames a meal template to the typed name without the characters file names may not
// hold. `newName` gets the name used.
TemplateStatus renameMealTemplate(Session& session, const QString& oldName, const QString& typed,
                                  QString* newName);

// Messages and questions.
QString loadTemplateQuestion(); // "Добавить продукты из шаблона в текущий день?"
QString replaceTemplateQuestion(); // "Шаблон с таким именем уже существует, заменить?""
QString deleteTemplateQuestion(); // "Удалить выбранный шаблон?"
QString mealTemplateSavedText();  // "Список продуктов сохранен в шаблоны."
QString chooseTemplateHint();     // "Сперва выберите шаблон для загрузки"
QString nameTemplateHint(); // "Сперва введите название будущего шаблона"

} // namespace kk
