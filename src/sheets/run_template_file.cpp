#include "sheets/run_template_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

RunTemplateFile::RunTemplateFile() = default;

RunTemplateFile::~RunTemplateFile() = default;

bool RunTemplateFile::write(const QByteArray& bytes)
{
    remove();
    // A temporary folder that does not exist is reported as an empty path,
    // which must not become a folder at the root.
    const QString temporary = QDir::tempPath();
    if (temporary.isEmpty())
        return false;
    folder_ = std::make_unique<QTemporaryDir>(temporary + QStringLiteral("/varnadel-sheet-XXXXXX"));
    if (!folder_->isValid())
        return false;
    const QString file = folder_->filePath(QStringLiteral("Zadod.gea"));
    QFile output(file);
    if (!output.open(QIODevice::WriteOnly | QIODevice::NewOnly) || output.write(bytes) != bytes.size() ||
        !output.flush())
        return false;
    path_ = file;
    return true;
}

void RunTemplateFile::remove()
{
    folder_.reset();
    path_.clear();
}
