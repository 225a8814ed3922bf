#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <optional>

// The text of an INI file as the toolkit reads and writes it, held in
// memory: the settings file itself is only read as bytes and replaced by
// the one whole-file writer. The toolkit works on a copy in a private
// folder of a new name each time, for it keeps what it read of a file for
// as long as the process runs and tells a changed file only by its size and
// modification time, which a file replaced within the same tick shares.
// `key` has "/" between its parts.

// The value `key` has in `ini`; an invalid value when it has none, or the
// copy cannot be made.
QVariant iniValue(const QByteArray& ini, const QString& key);

// `ini` with `key` set to `value` and everything else kept as the toolkit
// keeps it; nothing when the copy cannot be made or written.
std::optional<QByteArray> iniWithValue(const QByteArray& ini, const QString& key, const QVariant& value);
