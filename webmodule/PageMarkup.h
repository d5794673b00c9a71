#pragma once

#include <string>
#include <string_view>

namespace webmodule {

// The page (its index.html) with what it would otherwise form at each start
// written in place of its placeholders, so that at start it only binds its
// rules and handlers to elements that are there from the first paint:
//   <!--@FORM_SECTIONS@-->   the form's sections as the page built them from
//       the form's description: each a fieldset of rows (caption, field,
//       unit, hint, list items), the rows below a count in a part of their
//       own, with the start values and the enabled and open states the
//       start rules give them;
//   <!--@BLOCK_SETTINGS@-->, <!--@LINTELS_SETTINGS@-->   the order
//       settings' rows of each group, <!--@LINTELS_TITLE@--> the second
//       group's title;
//   <!--@CHOICES@-->   the rules, start values and limits the page applies
//       (InputChoicesJson), as the text of a script element.
// Throws std::invalid_argument when a placeholder is missing.
std::string FilledPage(std::string_view page);

}  // namespace webmodule
