#include "stability/Form26.h"

Form26::Form26() : ShearKeyDialog(Practice::Road) {}
