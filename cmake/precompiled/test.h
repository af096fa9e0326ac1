// A test program's headers: the libraries' and GoogleTest's.
#include "cmake/precompiled/library.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
