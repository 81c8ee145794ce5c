#pragma once

#include <QIcon>

// The program's icon, drawn rather than loaded so that it needs no image
// plug-in and no file on disk.
QIcon programIcon();
