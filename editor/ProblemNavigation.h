#pragma once

struct ProblemPlace;
class wxModelBook;

// Shows the page of a problem's place with the entry it concerns and gives its control the
// keyboard focus (the page scrolls it into view); a box's text is selected for retyping.
void GoToProblemPlace(wxModelBook& book, const ProblemPlace& place);
