/*
 * Hands out the installed file table, or the real one when none is set, and matches names against
 * wildcards.
 */
#include "platform/plat_files.h"

#include <cctype>

static const T_PLAT_FILES* g_files = nullptr;

const T_PLAT_FILES* plat_files() { return g_files ? g_files : plat_files_real(); }

void plat_files_set(const T_PLAT_FILES* table) { g_files = table; }

bool plat_wildcard_match(const char* wildcard, const char* name) {
  if (!wildcard || !name) return false;
  // Greedy match with one backtrack point: the latest '*'.
  const char* star = nullptr;
  const char* resume = nullptr;
  while (*name) {
    if (*wildcard == '*') {
      star = wildcard++;
      resume = name;
    } else if (*wildcard == '?' ||
               (*wildcard && std::tolower((unsigned char)*wildcard) == std::tolower((unsigned char)*name))) {
      wildcard++;
      name++;
    } else if (star) {
      // Lets the star take one more byte and retries: "*ab" on "aab" fails at the second a, then
      // matches from there.
      wildcard = star + 1;
      name = ++resume;
    } else {
      return false;
    }
  }
  while (*wildcard == '*') wildcard++;
  return *wildcard == '\0';
}
