#include "printing/printer.h"

Printer::~Printer() = default;
