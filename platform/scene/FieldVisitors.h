#pragma once
// The two visitors every registered component is read and written with.

#include "platform/scene/FieldReader.h"
#include "platform/scene/FieldWriter.h"
