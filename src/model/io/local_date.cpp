/*
 * Gives today's date by the local clock and writes a date as day/month/year, padded with a blank
 * to eleven characters.
 */
#include "model/io/local_date.h"

#include <cstdio>
#include <ctime>

namespace tarnovel {

LocalDate local_date_today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#if defined(_WIN32)
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    // tm_year counts from 1900 and tm_mon from 0.
    return LocalDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::string date_text(const LocalDate& date) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d", date.day, date.month, date.year);
    std::string text = buffer;
    text.resize(11, ' ');
    return text;
}

}  // namespace tarnovel
