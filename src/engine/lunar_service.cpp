#include "engine/lunar_service.h"

// Stand-in until the lunar calendar service is built: no day carries a solar
// term yet. The service's own solarTermName replaces this file.
std::string solarTermName(std::int32_t /*lunarYear*/, std::int32_t /*month*/, std::int32_t /*day*/,
                          bool /*isLeap*/)
{
    return {};
}
