// A module that loads but holds no workbook entry point.

extern "C" __attribute__((visibility("default"))) int hullfinder_unrelated_entry() {
    return 0;
}
