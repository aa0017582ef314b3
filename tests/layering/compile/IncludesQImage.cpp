// A file of a layer that may not use Qt, including a Qt header: it must not
// compile with what the layer links.
#include <QImage>

QImage Image;
