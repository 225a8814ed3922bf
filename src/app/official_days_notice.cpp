#include "app/official_days_notice.h"

#include "data/official_days.h"
#include "data/official_days_files.h"

QString officialDaysNotice()
{
    QString notice;
    for (const OfficialDaysFileProblem& problem : officialDaysProblems()) {
        notice += QStringLiteral("节假日文件有误，未采用：") + QString::fromStdString(problemText(problem)) +
            QStringLiteral("\n\n");
    }
    return notice;
}
