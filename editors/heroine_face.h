#pragma once
// The heroine's face-shape and expression components: each heroine role has a face-editor object under
// her head, so the one under the head her role shows is hers.

class edit_face;
class editExpression;

// Of the live heroine "girl01"; null when she or the component is not there.
[[nodiscard]] edit_face* heroine_edit_face();
[[nodiscard]] editExpression* heroine_expression();
