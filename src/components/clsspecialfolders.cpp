#include "components/clsspecialfolders.h"

#include "core/paths.h"

QString clsSpecialFolders::GetSpecialFolder(qint32 &folder) const {
    if (folder != kAppData)
        return {};
    return dataHome();
}
