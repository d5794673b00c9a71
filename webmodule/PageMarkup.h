#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace webmodule {

// The page's form and order settings as HTML, written into index.html when
// the site is built, so that the page only binds its rules and handlers to
// elements that are there from the first paint. The markup is the element
// tree the page built from the form's description before: each section a
// fieldset of rows (caption, field, unit, hint, list items), the rows below
// a count in a part of their own, and the enabled and open states that the
// start rules give the start values (startValues: control name to value).
std::string FormSectionsMarkup(const nlohmann::json& startValues);

// The order settings' rows of one group, and the lintels' group's title.
std::string BlockSettingsMarkup();
std::string LintelsSettingsMarkup();

// The page with every placeholder (<!--@NAME@-->) replaced: the form's
// sections, the order settings' rows and their group's title, and the
// rules, start values and limits the page applies (InputChoicesJson) as the
// text of its script element #Choices. Throws std::invalid_argument when a
// placeholder is missing.
std::string FilledPage(std::string_view page);

}  // namespace webmodule
