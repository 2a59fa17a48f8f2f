#pragma once

#include <QString>
#include <QStringList>

// The message files of the exchange between the two copies, known by their extensions.
namespace message_kinds {

// Every extension of a message kind, with its dot; the toss files ".d" + two digits come on top.
const QStringList& extensions();

// True when `fileName` ends in a message extension (or ".d" + exactly two digits), in any case.
bool isMessageFile(const QString& fileName);

// Deletes the message files in `folder`: regular files only, no recursion, errors ignored.
// Every other file in the folder stays. A missing or unreadable folder is left alone.
void deleteMessageFiles(const QString& folder);

} // namespace message_kinds
