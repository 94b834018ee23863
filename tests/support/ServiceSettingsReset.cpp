#include "ResetBeforeEachTest.h"
#include "service/ServiceSettings.h"

namespace {

// Every test starts signed out, with the built-in hosts and limits.
const bool registered = ResetBeforeEachTest(&ResetServiceSettings);

} // namespace
