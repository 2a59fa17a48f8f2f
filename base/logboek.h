#pragma once

#include <QString>

// The diagnostic log: one English line per noteworthy step, recreated at every start in the
// user's data folder. Lines end in CR LF and are flushed one by one, so the file is complete
// whenever the process ends.
namespace logboek {

// Deletes an old log, opens a new one and writes "Program Start at <time> on <date>".
bool open(const QString& path);
void close();
bool isOpen();

// The time as the log writes it: HH:MM:SS.
QString timeText();

// Appends one whole line and flushes it; does nothing while the log is closed.
void write(const QString& line);

} // namespace logboek

// A log line: `text` ends in " at "; the current time is appended.
void Logboek(const QString& text);

// A log line written exactly as given (separator lines and the few lines without a time).
void LogboekRaw(const QString& line);

// A separator line of `dashes` dashes.
void LogboekSeparator(int dashes);
