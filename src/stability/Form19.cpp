#include "stability/Form19.h"

Form19::Form19() : ShearKeyDialog(Practice::Building) {}
