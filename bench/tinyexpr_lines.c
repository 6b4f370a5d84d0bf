/* SPDX-License-Identifier: MIT */
/* tinyexpr_lines: the plain line loop over tinyexpr that eval_process_bench
   runs beside ormic-eval: reads a line, evaluates it with te_interp and
   prints the value with 15 significant digits. */
#include <stdio.h>
#include <string.h>

#include "tinyexpr.h"

int main(void) {
    static char line[1 << 16];
    int error = 0;
    while (fgets(line, sizeof line, stdin) != NULL) {
        size_t n = strlen(line);
        while (n > 0 && (line[n - 1] == '\n' || line[n - 1] == '\r')) line[--n] = '\0';
        printf("%.15g\n", te_interp(line, &error));
    }
    return 0;
}
