/* SPDX-License-Identifier: MIT */
/* c-eval: evaluates each argument as the Ormic calculator keypad's "="
   does and prints its value, or the error with its column and line.
   Exit status 0 when every argument evaluated, 1 otherwise, 2 without
   arguments. */
#include <ormic/evaluate.h>
#include <stdio.h>

int main(int argc, char** argv) {
    int status = 0;
    int i;
    if (argc < 2) {
        fprintf(stderr, "usage: c-eval EXPRESSION...\n");
        return 2;
    }
    for (i = 1; i < argc; ++i) {
        double value = 0.0;
        ormic_error error;
        if (ormic_evaluate(argv[i], &value, &error) == ORMIC_OK) {
            char text[ORMIC_FORMAT_SIZE];
            ormic_format(value, text, sizeof text);
            printf("%s\n", text);
        } else {
            printf("error: %s at line %d, column %d\n", ormic_status_name(error.code), error.line, error.column);
            status = 1;
        }
    }
    return status;
}
