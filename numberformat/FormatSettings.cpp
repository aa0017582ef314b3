/*
 * Defines the one shared settings object whose separator number writing reads.
 */
#include "numberformat/FormatSettings.h"

TFormatSettings FormatSettings;
